"use strict";
// The page installs as an app and plays offline through its service worker
// (zurik-service-worker.js). On the first visit the worker takes the page over only once it has
// kept what every start needs; the page then names what it fetched before that (the atlases
// of the first picture), so that the worker keeps those too. In a tab, what a game fetches on
// demand is kept as it is fetched; the installed app (started from a launcher, or just
// installed) has the worker keep all of it, since it is expected to play offline whatever
// comes next. A page that starts while a new build waits has it take over and starts again.
const ZurikOffline = (() => {
  // `kept`: how many files the worker's cache holds, once it has answered.
  const status = { controlled: false, kept: 0, cache: "" };

  const installed = () => matchMedia("(display-mode: standalone)").matches;

  function tellFetched() {
    status.controlled = true;
    const fetched = performance.getEntriesByType("resource").map((entry) => entry.name);
    navigator.serviceWorker.controller.postMessage({ fetched, everything: installed() });
  }

  function start() {
    if (!("serviceWorker" in navigator)) return;
    window.zurikOffline = status;
    navigator.serviceWorker.addEventListener("message", (event) => {
      if (typeof event.data?.kept === "number") Object.assign(status, event.data);
    });
    window.addEventListener("appinstalled", () =>
      navigator.serviceWorker.controller?.postMessage({ fetched: [], everything: true }));
    if (navigator.serviceWorker.controller) {
      tellFetched();
      // A new build's worker took over this page, which started under the old one: it starts
      // again under the new build, before anything is played.
      navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
    } else {
      navigator.serviceWorker.addEventListener("controllerchange", tellFetched, { once: true });
    }
    navigator.serviceWorker.register("zurik-service-worker.js").then((registration) => {
      // A reload keeps the old page until the new one answers, so the new build waits behind
      // the page that replaced it; this page asks it to take over when it is the only one open.
      if (navigator.serviceWorker.controller && registration.waiting)
        registration.waiting.postMessage({ take: true });
    }).catch((error) => console.warn("the page will not play offline: " + error));
  }

  return { start };
})();
