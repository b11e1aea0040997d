'use strict';
// Steps on the page shared by the Chromium and the Firefox scenarios; each takes a page of
// either driver, which both answer evaluate().

// Waits until the service worker controls the page, so that a reload can be served offline.
async function untilServiceWorkerControls(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((taken, late) => {
        navigator.serviceWorker.addEventListener('controllerchange', taken);
        setTimeout(() => late(new Error('no service worker took the page')), 10000);
      });
    }
  });
}

module.exports = {untilServiceWorkerControls};
