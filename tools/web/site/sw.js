// The offline copy of the site. build.sh writes the version (a hash of the site's files) and the
// list of files. The page itself comes from the network when there is one (within a few
// seconds) and names its files with the version it belongs to, so the next visit after an update
// runs the new game, whose files this worker then keeps; without a network the kept page and its
// files run. A new version's worker takes over at once and drops the old copy.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'fernwick-' + VERSION;
const PAGE = './';

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('fernwick-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

function pageFromNetwork(request) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('slow network')), 4000);
    fetch(request, { cache: 'no-store' }).then((response) => {
      clearTimeout(timer);
      if (response.ok) resolve(response);
      else reject(new Error('HTTP ' + response.status));
    }, (err) => {
      clearTimeout(timer);
      reject(err);
    });
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(pageFromNetwork(request).catch(() =>
      caches.open(CACHE).then((cache) => cache.match(PAGE)).then((hit) => hit || Response.error())));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request).then((hit) => hit || fetch(request))));
});
