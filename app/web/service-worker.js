// Keeps the page working offline after its first visit: every file of the site is stored at
// install; a request goes to the network first and falls back to the stored copy.
const cacheName = 'radix-@PROJECT_VERSION@';
const siteFiles = ['./', 'index.html', 'radix.css', 'radix.js', 'offline.js', 'radix.wasm',
                   'manifest.webmanifest', 'radix.svg', 'radix-192.png', 'radix-256.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteFiles))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name !== cacheName)
                                                        .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request)
                        .then((response) => {
                          if (response.ok) {
                            const copy = response.clone();
                            caches.open(cacheName).then((cache) => cache.put(event.request, copy));
                          }
                          return response;
                        })
                        .catch(() => caches.match(event.request, {ignoreSearch: true})));
});
