// The save store's folder in the browser's storage: IndexedDB (emscripten's IDBFS) mounted at
// /persist, read back before the program starts, and written back after every change to a file
// in it. Module.trafficStore.saved() resolves once the latest write-back has finished.
//
// IndexedDB writes finish later, and a page being left may be gone before they do. So when the
// page is hidden or left (Module.trafficStore.keepPending(), after the save), the files changed
// since the last finished write-back also go into localStorage, which writes at once; the next
// start takes back any of them newer than what IndexedDB kept.
(function () {
  var folder = '/persist';
  var keyPrefix = 'traffic-store ';
  // Larger files (the analytics log) are not worth the room localStorage has.
  var maxKeptBytes = 64 * 1024;
  var store = Module['trafficStore'] = {
    folder: folder,
    restored: false,
    syncing: false,
    pending: false,
    waiters: [],
    lastError: null,
  };
  var dirty = {};     // changed since the write-back in flight started
  var inFlight = {};  // going with the write-back in flight

  function finished(error) {
    store.syncing = false;
    if (error) {
      store.lastError = String(error);
      err('[Store] the browser storage refused the save: ' + error);
      for (var path in inFlight) dirty[path] = true;
    }
    inFlight = {};
    if (store.pending) {
      writeBack();
      return;
    }
    var waiters = store.waiters;
    store.waiters = [];
    waiters.forEach(function (resolve) { resolve(); });
  }

  function writeBack() {
    // One write-back at a time; changes made meanwhile go with the next one.
    if (store.syncing) return;
    store.pending = false;
    store.syncing = true;
    inFlight = dirty;
    dirty = {};
    FS.syncfs(false, finished);
  }

  // Every file a save writes (a copy written, then renamed into place) ends up here; the
  // write-back starts when the current call stack is done, so one save is one write-back, and
  // it starts even inside a pagehide handler.
  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(folder + '/') !== 0) return;
    dirty[path] = true;
    if (store.pending) return;
    store.pending = true;
    // Files taken back while the store is being read wait for the read to be over.
    if (store.restored) Promise.resolve().then(writeBack);
  }

  store.saved = function () {
    return new Promise(function (resolve) {
      if (!store.syncing && !store.pending) resolve();
      else store.waiters.push(resolve);
    });
  };

  store.keepPending = function () {
    var paths = Object.keys(dirty).concat(Object.keys(inFlight));
    paths.forEach(function (path) {
      try {
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode) || stat.size > maxKeptBytes) return;
        var text = FS.readFile(path, { encoding: 'utf8' });
        localStorage.setItem(keyPrefix + path,
                             JSON.stringify({ time: stat.mtime.getTime(), text: text }));
      } catch (e) {
        // Gone since (a rotated copy), or no localStorage: IndexedDB is all there is.
      }
    });
  };

  // What localStorage kept from a page left before its write-back finished.
  function takeBackKept() {
    var keys = [];
    try {
      for (var i = 0; i < localStorage.length; ++i) {
        var key = localStorage.key(i);
        if (key.indexOf(keyPrefix) === 0) keys.push(key);
      }
    } catch (e) {
      return;
    }
    keys.forEach(function (key) {
      var path = key.substring(keyPrefix.length);
      try {
        var kept = JSON.parse(localStorage.getItem(key));
        var current = FS.analyzePath(path);
        if (!current.exists || current.object.timestamp < kept.time) {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, kept.text);
          FS.utime(path, kept.time, kept.time);
          out('[Store] took back ' + path + ' from the page left before it was stored');
        }
      } catch (e) {
        err('[Store] could not take back ' + path + ': ' + e);
      }
      localStorage.removeItem(key);
    });
  }

  Module['preRun'] = Module['preRun'] || [];
  if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(function () {
    FS.mkdir(folder);
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      err('[Store] no browser storage (' + e + '): progress lasts until the page closes');
      store.restored = true;
      return;
    }
    var close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      var path = stream && stream.path, writing = stream && (stream.flags & 3) !== 0;
      var result = close.apply(this, arguments);
      if (writing) changed(path);
      return result;
    };
    FS.rename = function (oldPath, newPath) {
      var result = rename.apply(this, arguments);
      changed(newPath);
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.apply(this, arguments);
      changed(path);
      return result;
    };
    // The program waits for what the browser kept: the first scene reads the saved progress.
    addRunDependency('traffic-store');
    FS.syncfs(true, function (error) {
      if (error) err('[Store] the saved progress could not be read: ' + error);
      takeBackKept();
      store.restored = true;
      if (store.pending) setTimeout(writeBack, 0);
      removeRunDependency('traffic-store');
    });
  });
})();
