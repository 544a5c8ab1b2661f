// Keeps the page for the next visit without the network: every file of the
// site, as one build made it, in a cache named by that build's version; the
// page and everything it asks for afterwards come from there, the network
// only for what the site does not hold. A new build is a new worker (the
// line below differs), which fetches its own files into its own cache, each
// checked against the build's hash of it, and takes over only once no page
// of the old one is open, then deletes the old cache: a page never gets some
// files of one build and some of another.
'use strict';

// This build's version and its files with their hashes, written in by the
// build (web/tools/write-offline.mjs); empty in the source folder.
const Build = { version: '', files: {} };

const Prefix = 'vorn-';
const CacheName = Prefix + Build.version;
// The site's folder: the worker is one of its files.
const Folder = new URL('./', self.location.href);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CacheName);
    try {
      // Past the browser's HTTP cache, and refused unless each file is the
      // very one this build made.
      await cache.addAll(Object.entries(Build.files).map(([name, integrity]) =>
        new Request(new URL(name, Folder), { integrity, cache: 'no-cache' })));
    } catch (error) {
      // The old version goes on; no half-filled cache of this one is left.
      await caches.delete(CacheName);
      throw error;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(Prefix) && name !== CacheName) await caches.delete(name);
  })());
});

// The name of the site's file a request asks for, or null when it is not
// one of them. The page itself under its folder's address too, whatever its
// query (?lang=en).
function fileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  if (url.origin !== Folder.origin || !url.pathname.startsWith(Folder.pathname)) return null;
  let name;
  try {
    name = decodeURIComponent(url.pathname.slice(Folder.pathname.length)) || 'index.html';
  } catch {
    return null;
  }
  return Object.hasOwn(Build.files, name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = fileOf(event.request);
  if (name === null) return;
  event.respondWith((async () => {
    const kept = await (await caches.open(CacheName)).match(new URL(name, Folder).href);
    return kept ?? fetch(event.request);
  })());
});
