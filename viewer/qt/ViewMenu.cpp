#include "ViewMenu.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "PictureMenu.h"
#include "UpDown.h"
#include "Version.h"
#include "Viewer.h"

namespace {

struct THelpRow {
  QString What, Does;
};

QString HelpTable(const QString& Heading, std::initializer_list<THelpRow> Rows) {
  QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">").arg(Heading.toHtmlEscaped());
  for (const THelpRow& row : Rows)
    html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                .arg(row.What.toHtmlEscaped(), row.Does.toHtmlEscaped());
  return html + QStringLiteral("</table>");
}

QString HelpText() {
  return HelpTable(TTexts::tr("パネル"),
                   {
                       {TTexts::tr("４面体 … 20面体"), TTexts::tr("表示する正多面体を選びます。")},
                       {TTexts::tr("正多面体、準正多面体"),
                        TTexts::tr("描く立体に印を付けます: 正多面体、その角を切り落とした立体（切頭）、その辺の中点を"
                                   "結んだ立体（中点連結）。印がひとつもないときは正多面体を描きます。")},
                       {TTexts::tr("赤 … 水"), TTexts::tr("線の色を選びます。")},
                       {TTexts::tr("□ × ＋"), TTexts::tr("表向きの面の模様を選びます: なし、斜めの格子、縦横の格子。")},
                       {TTexts::tr("座標軸表示"), TTexts::tr("座標軸を描きます。")},
                       {TTexts::tr("平行投影、透視投影"), TTexts::tr("投影のしかたを選びます。")},
                       {TTexts::tr("視点"),
                        TTexts::tr("見る点の X, Y, Z を -1.00 から 1.00 まで選びます: 矢印、上下の矢印キー（0.01 ずつ）、"
                                   "PageUp と PageDown（0.10 ずつ）、マウスのホイール。")},
                       {TTexts::tr("早 … 遅"), TTexts::tr("回る速さを選びます。")},
                       {TTexts::tr("回転、停止、終了"), TTexts::tr("回り始める、止まる、プログラムを終えます。")},
                   }) +
         HelpTable(TTexts::tr("マウスとキー"),
                   {
                       {TTexts::tr("絵の上で左ボタンでドラッグ"),
                        TTexts::tr("立体を回します: 左右は軌道に沿って、上下は軌道の面を、6 ピクセルで 3°。")},
                       {TTexts::tr("絵の上でホイール"), TTexts::tr("絵の中心を軸に拡大・縮小します（始めの 1/4 から 8 倍まで）。")},
                       {TTexts::tr("Ctrl+0"), TTexts::tr("始めの大きさに戻します。")},
                       {TTexts::tr("→、←"),
                        TTexts::tr("止まっているとき、絵かボタンにフォーカスがあれば、次と前のコマを描きます。")},
                       {TTexts::tr("F11、Esc"), TTexts::tr("全画面表示を切り替えます。Esc は全画面表示を終えます。")},
                       {TTexts::tr("絵の上で右クリック"), TTexts::tr("絵のメニューを開きます。")},
                       {TTexts::tr("Ctrl+S"), TTexts::tr("画像を保存します（PNG か GIF）。")},
                       {TTexts::tr("Ctrl+C"), TTexts::tr("画像をクリップボードにコピーします。")},
                       {TTexts::tr("Ctrl+Shift+S"), TTexts::tr("軌道の次の一周をアニメーション GIF に保存します。")},
                       {TTexts::tr("表示を元に戻す"), TTexts::tr("大きさと見る点を始めの状態に戻します（絵のメニュー）。")},
                       {TTexts::tr("展開図を保存…"),
                        TTexts::tr("表示している立体の展開図を、のりしろを付けて A4 の PDF、SVG か PNG に保存します。")},
                       {TTexts::tr("展開する"),
                        TTexts::tr("立体を展開図に開いては閉じます（正多面体の輪郭だけ）。もう一度選ぶと元に戻ります。")},
                       {TTexts::tr("この立体について"),
                        TTexts::tr("頂点・辺・面の数、二面角、半径、表面積、体積、双対を示します。")},
                       {TTexts::tr("F1"), TTexts::tr("このヘルプを開きます。")},
                       {TTexts::tr("Tab、Space、Enter"),
                        TTexts::tr("Tab で次のコントロールへ。Space と Enter はフォーカスのあるボタンを押します。")},
                   });
}

// The licence the program is given under, as shipped beside it.
QString LicenceText() {
  QFile licence(QStringLiteral(":/about/LICENSE"));
  return licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
}

}  // namespace

TViewMenu::TViewMenu(const TViewerShell& Shell, const std::array<TUpDown*, 3>& LookAtFields)
    : QObject(&Shell.Window), FShell(Shell), FLookAt(LookAtFields) {
  AddPictureMenuSeparator(FShell);
  ResetAction = AddPictureMenuItem(FShell, TTexts::tr("表示を元に戻す"));
  AddPictureMenuSeparator(FShell);
  HelpAction = AddPictureMenuItem(FShell, TTexts::tr("ヘルプ"), QKeySequence(Qt::Key_F1));
  AboutAction = AddPictureMenuItem(FShell, TTexts::tr("バージョン情報"));
  connect(ResetAction, &QAction::triggered, this, [this] { RunGuarded([this] { ResetView(); }); });
  connect(HelpAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowHelp(); }); });
  connect(AboutAction, &QAction::triggered, this, [this] { RunGuarded([this] { ShowAbout(); }); });
}

void TViewMenu::ResetView() {
  // Each field steps to 0 at once, raising its changing handler, which sets
  // the point looked at and the field's text.
  for (TUpDown* field : FLookAt) field->StepBy(-field->Position() / field->Increment());
  TViewer& viewer = FShell.Viewer;
  const bool zoomed = viewer.ZoomStep() != 0;
  viewer.ResetZoom();
  // Shown at once, as the zoom is, also while stopped.
  if (!zoomed && viewer.Image.HasPicture()) viewer.Redraw();
}

void TViewMenu::ShowHelp() {
  if (FHelp == nullptr) {
    auto* help = new QDialog(&FShell.Window);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setObjectName(QStringLiteral("Help"));
    help->setWindowTitle(TTexts::tr("Vorn のヘルプ"));
    auto* text = new QTextBrowser(help);
    text->setHtml(HelpText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, help);
    connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::close);
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    help->resize(560, 560);
    FHelp = help;
  }
  FHelp->show();
  FHelp->raise();
  FHelp->activateWindow();
}

void TViewMenu::ShowAbout() {
  QMessageBox about(QMessageBox::Information, TTexts::tr("Vorn について"),
                    TTexts::tr("Vorn %1\n\n五つの正多面体が空間で回るようすを描きます。\n\nMIT ライセンスで配布しています。")
                        .arg(QStringLiteral(VORN_VERSION)),
                    QMessageBox::Ok, &FShell.Window);
  about.setIconPixmap(FShell.Window.windowIcon().pixmap(64, 64));
  about.setDetailedText(LicenceText());
  about.exec();
}
