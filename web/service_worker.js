// The web game's service worker: keeps this build's files in a cache of its own, so a second
// visit starts without the network. The build writes its file list and a version made from the
// files' contents into this file (sw.js in the site), so a new build is a new worker: it fills a
// new cache, takes over and drops the caches of older builds.
'use strict';

const version = '@TRAFFIC_SITE_VERSION@';
const files = '@TRAFFIC_SITE_FILES@'.split(' ');
const cacheName = `traffic-${version}`;

self.addEventListener('install', (event) => {
    // Straight from the server: an HTTP cache may still hold an older build's files.
    const requests = files.map((file) => new Request(file, {cache: 'reload'}));
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(requests))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    const older = (name) => name.startsWith('traffic-') && name !== cacheName;
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// The build's files from the cache (the page under any of its addresses); anything else, and
// anything the cache lacks, from the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    const key = request.mode === 'navigate' ? 'index.html' : request;
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(key, {ignoreSearch: true}))
                          .then((cached) => cached || fetch(request)));
});
