// Writes the page's texts module from the desktop's translation file, so
// that the page shows the very English texts the desktop does:
//   node make-texts.mjs translations/vorn_en.ts VERSION OUTPUT.js
import { readFileSync, writeFileSync } from 'node:fs';

const [ts, version, output] = process.argv.slice(2);
const unescape = (s) => s.replace(/&(lt|gt|amp|quot|apos);/g, (_, e) => ({ lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" })[e]);
const english = {};
for (const [, source, translation] of readFileSync(ts, 'utf8').matchAll(
  /<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)) {
  english[unescape(source)] = unescape(translation);
}
if (Object.keys(english).length === 0) throw new Error(`${ts}: no finished translation`);
writeFileSync(output, `// Made from translations/vorn_en.ts by web/tools/make-texts.mjs.
export const Version = ${JSON.stringify(version)};
export const English = ${JSON.stringify(english, null, 1)};
`);
