// A static server for build/web/site on the loopback, as any static host serves it.
// Usage: node scripts/site-server.js SITE_DIR [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// Resolves to {url, close}; the port is any free one unless given.
function serveSite(root, port = 0) {
  const server = http.createServer((request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (file.endsWith('/')) file += 'index.html';
    const base = path.resolve(root);
    const full = path.join(base, path.normalize(file));
    if (!full.startsWith(base)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(full, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': types[path.extname(full)] || 'application/octet-stream',
                               'Cache-Control': 'no-cache'});
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    // Kept-alive connections are cut too, so that nothing more is served once this resolves.
    close: () => new Promise((done) => {
      server.close(() => done());
      server.closeAllConnections();
    }),
  })));
}

module.exports = {serveSite};

if (require.main === module) {
  serveSite(process.argv[2], Number(process.argv[3] || 8080)).then(({url}) => {
    console.log(`Radix is served at ${url} (Ctrl+C stops it)`);
  });
}
