// Serves a folder on 127.0.0.1 as a careful static host would: the page's
// files with their types and lengths, the page's own Content-Security-Policy
// as a header, nothing outside the folder (not even through a link), and no
// method but GET and HEAD. Prints the address.
//   node serve.mjs FOLDER [PORT]     (PORT 0: a free one; none: 8000)
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// What the header adds to the page's policy: the framing rule a meta tag
// cannot carry, and the site's own worker and manifest where the page's
// policy does not name them.
const HeaderDirectives = [['frame-ancestors', "'none'"], ['worker-src', "'self'"], ['manifest-src', "'self'"]];

const Entities = { amp: '&', quot: '"', apos: "'", lt: '<', gt: '>' };
const attributeText = (value) => value.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, name) => {
  if (name[0] !== '#') return Entities[name.toLowerCase()] ?? whole;
  const code = name[1] === 'x' || name[1] === 'X' ? parseInt(name.slice(2), 16) : Number(name.slice(1));
  return code <= 0x10ffff ? String.fromCodePoint(code) : whole;
});

// The policy the page declares in its <meta http-equiv> tag, read from the
// page itself so that it is written in one place; null when there is none.
function metaPolicy(html) {
  for (const [tag] of html.matchAll(/<meta\b(?:[^>"']|"[^"]*"|'[^']*')*>/gi)) {
    const attributes = {};
    for (const [, name, double, single, bare] of tag.matchAll(/([^\s"'=<>/]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+))/g))
      attributes[name.toLowerCase()] = attributeText(double ?? single ?? bare);
    if (attributes['http-equiv']?.toLowerCase() === 'content-security-policy' && attributes.content)
      return attributes.content;
  }
  return null;
}

function headerPolicy(meta) {
  const directives = meta.split(';').map((d) => d.trim().replace(/\s+/g, ' ')).filter((d) => d !== '');
  const named = new Set(directives.map((d) => d.split(' ')[0].toLowerCase()));
  for (const [name, source] of HeaderDirectives)
    if (!named.has(name)) directives.push(`${name} ${source}`);
  return directives.join('; ');
}

// The names along a request's path, and whether it asks for a folder; null
// when the request is not a path at all. Taken apart by hand: as a URL,
// "//vorn.js" would be the host vorn.js and its path "/".
function requestPath(target) {
  if (!target.startsWith('/')) {
    // The absolute form a proxy sends: its path alone counts.
    try {
      const url = new URL(target);
      if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
      target = url.pathname;
    } catch {
      return null;
    }
  }
  let path;
  try {
    path = decodeURIComponent(target.replace(/[?#].*$/s, ''));
  } catch {
    return null;
  }
  const parts = path.split('/');
  return { names: parts.filter((n) => n !== '' && n !== '.'), folder: parts.at(-1) === '' || parts.at(-1) === '.' };
}

// The real path of the file a request names, or null: a folder answers with
// its index.html, and nothing whose real path (links followed) lies outside
// the served folder answers at all. No name may climb out either.
async function servedFile(inside, { names, folder }) {
  if (names.some((n) => n === '..' || n.includes('\0'))) return null;
  try {
    const real = await realpath(join(inside, ...names, ...(folder ? ['index.html'] : [])));
    return real.startsWith(inside) ? real : null;
  } catch {
    return null;
  }
}

// Starts serving `folder` on 127.0.0.1:`port` (0: a free one); resolves to
// the listening http.Server, rejects when the folder, its page's policy or
// the port is not to be had.
export async function serve(folder, port = 0) {
  let root;
  try {
    root = await realpath(folder);
  } catch {
    throw new Error(`no such folder: ${folder}`);
  }
  if (!(await stat(root)).isDirectory()) throw new Error(`not a folder: ${folder}`);
  // The folder's own path and a separator, so that only what is in it starts with it.
  const inside = root.endsWith(sep) ? root : root + sep;
  const page = join(root, 'index.html');
  let meta;
  try {
    meta = metaPolicy(await readFile(page, 'utf8'));
  } catch {
    throw new Error(`no index.html in ${folder}`);
  }
  if (meta === null) throw new Error(`no Content-Security-Policy meta tag in ${page}`);
  const guard = {
    'Content-Security-Policy': headerPolicy(meta), 'X-Content-Type-Options': 'nosniff', 'Referrer-Policy': 'no-referrer',
  };

  const server = createServer(async (request, response) => {
    const head = request.method === 'HEAD';
    const answer = (status, headers, body) => {
      response.writeHead(status, { ...guard, ...headers, 'Content-Length': body.length });
      response.end(head ? undefined : body);
    };
    const refuse = (status, text, headers = {}) =>
      answer(status, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' }, Buffer.from(`${text}\n`));

    if (request.method !== 'GET' && !head) return refuse(405, 'method not allowed', { Allow: 'GET, HEAD' });
    const path = requestPath(request.url);
    if (!path) return refuse(400, 'bad request');
    const file = await servedFile(inside, path);
    try {
      // Only a plain file: a folder named without its closing slash, or a
      // pipe that would never end, is not one.
      const facts = file && await stat(file);
      if (!facts?.isFile()) return refuse(404, 'not found');
      const body = head ? { length: facts.size } : await readFile(file);
      answer(200, { 'Content-Type': Types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' }, body);
    } catch {
      if (!response.headersSent) refuse(404, 'not found');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', reject);
      resolve();
    });
  });
  return server;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = '.', port = '8000'] = process.argv.slice(2);
  try {
    if (!/^[0-9]+$/.test(port) || Number(port) > 65535) throw new Error(`not a port: ${port}`);
    const server = await serve(folder, Number(port));
    console.log(`Vorn is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
  } catch (error) {
    console.error(error.code === 'EADDRINUSE'
      ? `serve: port ${port} is in use; choose another with SERVE_PORT=... (make serve) or as the second argument`
      : `serve: ${error.message}`);
    process.exit(1);
  }
}
