// The page's files, kept so that the game starts without a network after the
// first visit. Each build has its own cache, named by the build's version;
// a new version fills its cache before it takes over and then drops the old.
// The network comes first, so a player online always gets the newest files.
const version = '@PAGE_VERSION@';
const cacheName = 'swipebrawl-' + version;
const files = [@PAGE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('swipebrawl-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's own files only; its address's options do not make another copy.
function ours(request) {
  const url = new URL(request.url);
  return request.method === 'GET' && url.origin === self.location.origin;
}

self.addEventListener('fetch', (event) => {
  if (!ours(event.request)) return;
  event.respondWith(fetch(event.request)
    .then((response) => {
      if (response.ok && files.includes(new URL(event.request.url).pathname.split('/').pop())) {
        const copy = response.clone();
        caches.open(cacheName).then((cache) => cache.put(new URL(event.request.url).pathname, copy));
      }
      return response;
    })
    .catch(() => caches.open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || Response.error())));
});
