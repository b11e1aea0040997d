// Registers the service worker that keeps the page working offline after its first visit.
'use strict';
if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');
