// The save store's folder in the browser's storage: IndexedDB (emscripten's IDBFS) mounted at
// /persist, read back before the program starts, and written back after every change to a file
// in it. Module.trafficStore.saved() resolves once the latest write-back has finished.
(function () {
  var folder = '/persist';
  var store = Module['trafficStore'] = {
    folder: folder,
    restored: false,
    syncing: false,
    pending: false,
    waiters: [],
    lastError: null,
  };

  function finished(error) {
    store.syncing = false;
    if (error) {
      store.lastError = String(error);
      err('[Store] the browser storage refused the save: ' + error);
    }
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
    FS.syncfs(false, finished);
  }

  // Every file a save writes (a copy written, then renamed into place) ends up here; the
  // write-back starts when the current call stack is done, so one save is one write-back, and
  // it starts even inside a pagehide handler.
  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(folder + '/') !== 0 || store.pending) return;
    store.pending = true;
    Promise.resolve().then(writeBack);
  }

  store.saved = function () {
    return new Promise(function (resolve) {
      if (!store.syncing && !store.pending) resolve();
      else store.waiters.push(resolve);
    });
  };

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
      store.restored = true;
      removeRunDependency('traffic-store');
    });
  });
})();
