// The words the page shows, in the language in force: the program's own
// texts (written once, in Japanese, in the core's tables, tables.js; the
// desktop's English from texts.js), and the page's own words.
import { English } from './texts.js';
import { PictureMenu, Words } from './tables.js';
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
