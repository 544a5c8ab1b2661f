// The words the page shows, in the language in force: the program's own
// texts (written once, in Japanese, in the core's tables, tables.js; the
// desktop's English from texts.js), and the page's own words.
import { English } from './texts.js';
import { PictureMenu, Readings, Words } from './tables.js';
import { state } from './state.js';

// A text of the program, written in Japanese, in the language in force.
export const tr = (japanese) => (state.english ? English[japanese] ?? japanese : japanese);

// The core's texts that belong to no table (viewer/Words.h), by name, and
// the picture menu's items (viewer/PictureMenuItems.h).
export const words = Words;
export const menuItems = PictureMenu;
export const menuText = (id) => menuItems.find((item) => item.id === id).text;

// The page's own words, which the desktop window has no need of.
const PageWords = {
  ended: ['Vorn を終了しました。ページを再読み込みすると、もう一度始まります。',
          'Vorn has ended. Reload the page to start it again.'],
  close: ['閉じる', 'Close'],
  licence: ['ライセンス', 'Licence'],
  language: ['English', '日本語'],
  furigana: ['ふりがな', 'Furigana'],
  largeText: ['文字を大きく', 'Larger text'],
  noClipboard: ['このブラウザーでは画像をクリップボードにコピーできません。', 'This browser cannot put a picture on the clipboard.'],
  noLinkClipboard: ['リンクをクリップボードにコピーできませんでした。アドレス欄からコピーしてください。',
                    'The link could not be put on the clipboard; copy it from the address bar instead.'],
  noQrCode: ['このアドレスは長すぎて QR コードにできません。', 'This address is too long for a QR code.'],
  running: ['回転中', 'turning'],
  stopped: ['停止中', 'stopped'],
  axesOn: ['座標軸あり', 'axes shown'],
  print: ['印刷', 'Print'],
  save: ['保存', 'Save'],
  unfolding: ['展開中', 'unfolding'],
  tools: ['絵の操作', 'Picture controls'],
  menu: ['絵のメニュー', 'Picture menu'],
  turnLeft: ['左へ回す', 'Turn left'],
  turnRight: ['右へ回す', 'Turn right'],
  turnUp: ['上へ回す', 'Turn up'],
  turnDown: ['下へ回す', 'Turn down'],
  zoomIn: ['拡大', 'Zoom in'],
  zoomOut: ['縮小', 'Zoom out'],
  oneSheet: ['用紙 1 枚', '1 sheet'],
  sheets: ['用紙 %1 枚', '%1 sheets'],
  saveOneSheet: ['SVG に保存できるのは 1 枚だけです。印刷すると、すべての用紙が出ます（PDF にもできます）。',
                 'An SVG holds one sheet only, so these are not saved; print them instead (the print dialog also makes a PDF).'],
};
export const pageWord = (key) => PageWords[key][state.english ? 1 : 0];

// ---- ふりがな: how the Japanese words read ----

// The core's readings (viewer/Readings.h), a word a row, each kanji with
// its reading in brackets: by the word as written, its parts, each a kanji
// with its reading or kana as written.
const readings = new Map(Readings.map((row) => {
  const parts = [...row.matchAll(/([^[\]]+?)(?:\[([^\]]+)\]|$)/gu)].flatMap(([, text, reading]) => {
    if (reading === undefined) return [text];
    // Kana before a kanji of the same row stay as written.
    const kanji = text.match(/\p{Script=Han}+$/u)[0];
    return [text.slice(0, -kanji.length), { kanji, reading }].filter((p) => p !== '');
  });
  return [row.replace(/\[[^\]]*\]/gu, ''), parts];
}));
const longestWord = Math.max(...[...readings.keys()].map((w) => w.length));
const Kanji = /\p{Script=Han}/u;

// A Japanese text in parts: the longest word of the table at each place,
// read as it says; what the table has not, as written.
export function readingOf(text) {
  const parts = [];
  const put = (part) => {
    if (typeof part === 'string' && typeof parts.at(-1) === 'string') parts[parts.length - 1] += part;
    else parts.push(part);
  };
  for (let i = 0; i < text.length;) {
    let length = Kanji.test(text[i]) ? Math.min(longestWord, text.length - i) : 0;
    while (length > 0 && !readings.has(text.slice(i, i + length))) --length;
    if (length === 0) {
      put(text[i++]);
      continue;
    }
    for (const part of readings.get(text.slice(i, i + length))) put(part);
    i += length;
  }
  return parts;
}

// A text as the page shows it with ふりがな: ruby over its kanji, the
// readings left out of what a screen reader says (it reads the kanji
// itself), so that every name stays the plain text.
function rubyOf(text) {
  const shown = document.createElement('span');
  shown.className = 'reading';
  let ruby = null;
  for (const part of readingOf(text)) {
    if (typeof part === 'string') {
      shown.append(part);
      ruby = null;
      continue;
    }
    ruby ??= shown.appendChild(document.createElement('ruby'));
    const rt = document.createElement('rt');
    rt.textContent = part.reading;
    rt.setAttribute('aria-hidden', 'true');
    ruby.append(part.kanji, rt);
  }
  return shown;
}

// An element's text without the readings over it.
export function plainText(element) {
  let text = '';
  const walk = (node) => {
    if (node.nodeType === Node.TEXT_NODE) text += node.data;
    else if (node.nodeName !== 'RT') node.childNodes.forEach(walk);
  };
  walk(element);
  return text;
}

// Where no reading goes: what is no text shown, and what holds its own.
const NoRuby = 'script, style, title, option, textarea, rt, .reading, #AboutLicence, #QrAddress';
// The texts shown with ruby, each kept to put back as it was.
const plain = new WeakMap();
function putRuby(root) {
  const texts = [];
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let node = walker.currentNode; node; node = walker.nextNode())
    if (node.nodeType === Node.TEXT_NODE && Kanji.test(node.data) && !node.parentElement?.closest(NoRuby))
      texts.push(node);
  for (const node of texts) {
    const shown = rubyOf(node.data);
    plain.set(shown, node);
    node.replaceWith(shown);
  }
}
// Texts the page writes later, given ruby as they come.
const newTexts = new MutationObserver((changes) => {
  for (const change of changes) {
    const nodes = change.type === 'characterData' ? [change.target] : change.addedNodes;
    for (const node of nodes) if (node.isConnected) putRuby(node);
  }
});

// ふりがな over every Japanese text the page shows, or each text back as it
// was.
export function showFurigana(on) {
  newTexts.disconnect();
  if (on) {
    putRuby(document.body);
    newTexts.observe(document.body, { childList: true, subtree: true, characterData: true });
  } else {
    for (const shown of document.querySelectorAll('.reading')) shown.replaceWith(plain.get(shown) ?? plainText(shown));
  }
}
