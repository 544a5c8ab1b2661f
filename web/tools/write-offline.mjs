// Writes the site's service worker (site/service-worker.js) from its source:
// this build's version and every file now in the site folder, each with its
// hash, so that the worker keeps exactly what the page may load, and a build
// that changes any file is a new version. Runs last, once the site is whole.
//   node write-offline.mjs SERVICE_WORKER_SOURCE SITE VERSION
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

const [source, site, version] = process.argv.slice(2);
const Worker = 'service-worker.js';
const Blank = "const Build = { version: '', files: {} };";

const text = readFileSync(source, 'utf8');
if (text.split(Blank).length !== 2) throw new Error(`${source}: no line ${Blank}`);

// Named by their paths in the site, in a fixed order, so that the same files
// give the same version on any machine.
const names = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(site, join(entry.parentPath ?? entry.path, entry.name)).split(sep).join('/'))
  .filter((name) => name !== Worker)
  .sort();
const files = {};
const whole = createHash('sha256').update(text);
for (const name of names) {
  const integrity = 'sha256-' + createHash('sha256').update(readFileSync(join(site, name))).digest('base64');
  files[name] = integrity;
  whole.update(`${name} ${integrity}\n`);
}
if (!('index.html' in files)) throw new Error(`${site}: no index.html`);

const build = { version: `${version}-${whole.digest('hex').slice(0, 16)}`, files };
writeFileSync(join(site, Worker), text.replace(Blank, () => `const Build = ${JSON.stringify(build, null, 1)};`));
