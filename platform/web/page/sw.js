// Keeps a copy of the game so a second visit starts at once and plays with no network.
// The build writes its content hash into the cache's name; an old build's cache goes.
var CACHE = 'modique-@BUILD@';
var FILES = ['./', 'index.html', 'modique.html', 'modique.js', 'modique.wasm', 'modique.data',
             'page.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(FILES);
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) {
      return n.indexOf('modique-') === 0 && n !== CACHE;
    }).map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin || url.search) return;
  var scope = new URL(self.registration.scope);
  var name = url.pathname.slice(scope.pathname.length) || './';
  if (name === 'config.json') {
    // The host's settings: fresh when the network is there, the last copy when not.
    event.respondWith(fetch(request).then(function(response) {
      if (response.ok) {
        var copy = response.clone();
        caches.open(CACHE).then(function(cache) { cache.put(request, copy); });
      }
      return response;
    }).catch(function() {
      return caches.match(request).then(function(r) { return r || Response.error(); });
    }));
    return;
  }
  if (FILES.indexOf(name) < 0) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(request).then(function(hit) { return hit || fetch(request); });
  }));
});
