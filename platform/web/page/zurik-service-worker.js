"use strict";
// The page's service worker: it keeps the page in a cache named after the build, so that after
// one visit the game starts without the network. At its install it keeps what every start needs
// (the page, its scripts and WebAssembly, the demo); what only some games need (the glyph atlases
// of each size, the MIDI soundfont and synthesizer) it keeps when the page first fetches it. Only
// same-origin GETs of the files the build lists are answered; nothing else is intercepted. A new
// build names a new cache, and the old ones are deleted once the new worker takes over.
//
// scripts/web.sh writes the build's list over the next line.
const build = { version: "unbuilt", atStart: [], onDemand: [] };

const cacheName = "zurik-" + build.version;
const scope = new URL(self.registration.scope);
const page = new URL("index.html", scope).href;
const known = new Set([...build.atStart, ...build.onDemand].map((name) => new URL(name, scope).href));

// The cache's key for a request, or null for one this worker leaves alone: the page's own
// address with any query (`?game=NAME`) is the page; any other file only without a query.
function keyOf(request) {
  if (request.method !== "GET") return null;
  const url = new URL(request.url);
  if (url.origin !== scope.origin) return null;
  const bare = url.origin + url.pathname;
  if (bare === scope.href || bare === page) return page;
  return !url.search && known.has(bare) ? bare : null;
}

// What is kept answers at once; anything else known is fetched, kept when it came whole, and
// answered.
async function answer(request, key) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(key);
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok && response.status === 200) await cache.put(key, response.clone());
  return response;
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(
    build.atStart.map((name) => new Request(new URL(name, scope), { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("zurik-") && name !== cacheName) await caches.delete(name);
    // The first visit's page is served from here at once, so what it fetches on demand is kept.
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const key = keyOf(event.request);
  if (key) event.respondWith(answer(event.request, key));
});

// The page names what it fetched before this worker served it (the first visit's atlases): the
// known ones not yet kept are fetched again and kept; `everything` (the installed app) keeps
// all that is fetched on demand. The answer tells how many are kept.
self.addEventListener("message", (event) => {
  // A page that has just started under the old build while this one waits asks it to take over
  // at once, which is safe when that page is the only one open: no other page still plays from
  // the old build's cache.
  if (event.data && event.data.take === true) {
    event.waitUntil((async () => {
      const open = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
      if (open.length <= 1) await self.skipWaiting();
    })());
    return;
  }
  const urls = Array.isArray(event.data && event.data.fetched) ? [...event.data.fetched] : [];
  if (event.data && event.data.everything === true)
    urls.push(...build.onDemand.map((name) => new URL(name, scope).href));
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    for (const url of urls) {
      if (typeof url !== "string") continue;
      const key = keyOf(new Request(url));
      if (!key || (await cache.match(key))) continue;
      try {
        const response = await fetch(key);
        if (response.ok && response.status === 200) await cache.put(key, response);
      } catch {
        // Offline meanwhile: fetched again when next needed.
      }
    }
    event.source.postMessage({ kept: (await cache.keys()).length, cache: cacheName });
  })());
});
