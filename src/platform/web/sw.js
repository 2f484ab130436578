// The game's offline copy: every file of this build, cached when the worker
// installs (the page has just fetched them, so they come from the browser's
// own cache) and served cache-first, so a repeat visit downloads almost
// nothing and the game starts without a network. The page itself is asked
// for first (so a new build is found) and comes from the copy offline.
// tools/web/version-page.js fills in the build's version and files.
"use strict";
const VERSION = /*QUANDREL_VERSION*/"dev";
const FILES = /*QUANDREL_PRECACHE*/[];
const CACHE = "quandrel-" + VERSION;
const PAGE = new URL("./", self.location).href;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([PAGE, ...FILES]))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith("quandrel-") && name !== CACHE)
    .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    // The page: the network's when it answers, else the copy.
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(PAGE, copy));
      }
      return response;
    }).catch(() => caches.match(PAGE).then((copy) => copy || Response.error())));
    return;
  }
  // A versioned file never changes; the rest is small and kept as it was.
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request).then((hit) => hit ||
    fetch(request).then((response) => {
      if (response.ok && url.searchParams.has("v")) cache.put(request, response.clone());
      return response;
    }))));
});
