#include "NetGalleryDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "HandlerGuard.h"
#include "Language.h"
#include "NetTrees.h"
#include "Viewer.h"

namespace {

// The cell of a drawing in the dialog's logical pixels, and its margin.
constexpr int CellSide = 96;
constexpr double CellMargin = 4;
constexpr int Columns = 4;

QString Numbered(const char* Text, int N) { return Translated(Text).arg(N); }

}  // namespace

TNetGalleryDialog::TNetGalleryDialog(QWidget& Window, TViewer& Viewer) : TTaskDialog(Window), FViewer(Viewer) {
  setObjectName(QStringLiteral("NetGallery"));
  setWindowTitle(Translated(TNetGalleryWords::Title));
  Count = new QLabel(this);
  Chosen = new QLabel(this);
  Chosen->setObjectName(QStringLiteral("NetGalleryChosen"));
  FGrid = new QGridLayout;
  FGrid->setSpacing(4);
  FButtons = new QButtonGroup(this);
  FButtons->setExclusive(true);
  connect(FButtons, &QButtonGroup::idClicked, this, [this](int Id) { RunGuarded([&] { Choose(Id); }); });

  Browse = new QWidget(this);
  Previous = new QPushButton(Translated(TNetGalleryWords::Previous), Browse);
  PageOf = new QLabel(Browse);
  PageOf->setAlignment(Qt::AlignCenter);
  Next = new QPushButton(Translated(TNetGalleryWords::Next), Browse);
  auto* numberLabel = new QLabel(Translated(TNetGalleryWords::Number), Browse);
  Number = new QSpinBox(Browse);
  numberLabel->setBuddy(Number);
  Go = new QPushButton(Translated(TNetGalleryWords::Go), Browse);
  Random = new QPushButton(Translated(TNetGalleryWords::Random), Browse);
  connect(Previous, &QPushButton::clicked, this, [this] { RunGuarded([this] { ShowPage(FPage.Page - 1); }); });
  connect(Next, &QPushButton::clicked, this, [this] { RunGuarded([this] { ShowPage(FPage.Page + 1); }); });
  connect(Go, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { ShowPage(NetGalleryPageOf(FPage.SolidNo, Number->value())); }); });
  connect(Random, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { ShowRandom(QRandomGenerator::global()->generate()); }); });
  auto* pages = new QHBoxLayout;
  pages->addWidget(Previous);
  pages->addWidget(PageOf, 1);
  pages->addWidget(Next);
  auto* number = new QHBoxLayout;
  number->addWidget(numberLabel);
  number->addWidget(Number, 1);
  number->addWidget(Go);
  number->addWidget(Random);
  auto* browse = new QVBoxLayout(Browse);
  browse->setContentsMargins(0, 0, 0, 0);
  browse->addLayout(pages);
  browse->addLayout(number);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  Designed = buttons->addButton(Translated(TNetGalleryWords::Designed), QDialogButtonBox::ActionRole);
  connect(Designed, &QPushButton::clicked, this, [this] { RunGuarded([this] { Choose(0); }); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Count);
  layout->addLayout(FGrid);
  layout->addWidget(Browse);
  layout->addWidget(Chosen);
  layout->addWidget(buttons);
  ShowSolid();
}

void TNetGalleryDialog::ShowSolid() {
  const int solid = FViewer.View.SolidNo;
  const int chosen = NetNumberOn(FViewer.Tasks(), solid);
  ShowPage(chosen > 0 ? NetGalleryPageOf(solid, chosen) : 0);
}

void TNetGalleryDialog::ShowPage(int Page) {
  const int solid = FViewer.View.SolidNo;
  Fill(NetGalleryPage(solid, std::clamp(Page, 0, NetGalleryPages(solid) - 1), CellSide, CellMargin));
}

void TNetGalleryDialog::ShowRandom(std::uint32_t Seed) {
  Fill(RandomNetGalleryPage(FViewer.View.SolidNo, Seed, CellSide, CellMargin));
}

QList<QToolButton*> TNetGalleryDialog::Nets() const {
  QList<QToolButton*> nets;
  for (QAbstractButton* b : FButtons->buttons()) nets.append(static_cast<QToolButton*>(b));
  std::sort(nets.begin(), nets.end(), [this](QToolButton* a, QToolButton* b) {
    return FGrid->indexOf(a) < FGrid->indexOf(b);
  });
  return nets;
}

QIcon TNetGalleryDialog::IconOf(const TNetThumb& Thumb) const {
  const qreal ratio = devicePixelRatioF();
  QPixmap pixmap(QSize(CellSide, CellSide) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  const auto n = static_cast<std::size_t>(Thumb.CornersPerFace);
  for (std::size_t k = 0; k < Thumb.Corners.size(); ++k) {
    const QPointF p(Thumb.Corners[k].X, Thumb.Corners[k].Y);
    if (k % n == 0) path.moveTo(p);
    else path.lineTo(p);
    if (k % n == n - 1) path.closeSubpath();
  }
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.setBrush(QColor(0xff, 0xf8, 0xdc));
  painter.drawPath(path);
  return QIcon(pixmap);
}

void TNetGalleryDialog::Fill(TNetGalleryPage Page) {
  for (QAbstractButton* b : FButtons->buttons()) {
    FButtons->removeButton(b);
    delete b;
  }
  FPage = std::move(Page);
  for (std::size_t k = 0; k < FPage.Nets.size(); ++k) {
    const TNetThumb& thumb = FPage.Nets[k];
    auto* button = new QToolButton(this);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(IconOf(thumb));
    button->setIconSize(QSize(CellSide, CellSide));
    button->setText(QString::number(thumb.Number));
    button->setAccessibleName(Numbered(TNetGalleryWords::Net, thumb.Number));
    button->setToolTip(button->accessibleName());
    button->setCheckable(true);
    button->setAutoRaise(true);
    FButtons->addButton(button, thumb.Number);
    const int place = static_cast<int>(k);
    FGrid->addWidget(button, place / Columns, place % Columns);
  }
  Count->setText(Numbered(TNetGalleryWords::Count, FPage.NetCount));
  Browse->setVisible(FPage.NetCount > NetGalleryPageSize);
  PageOf->setText(FPage.Random ? QString()
                               : Translated(TNetGalleryWords::PageOf).arg(FPage.Page + 1).arg(FPage.Pages));
  // A page drawn at random is no page of the order: 表示 goes back to one.
  Previous->setEnabled(!FPage.Random && FPage.Page > 0);
  Next->setEnabled(!FPage.Random && FPage.Page + 1 < FPage.Pages);
  Number->setRange(1, FPage.NetCount);
  FollowChoice();
}

void TNetGalleryDialog::Choose(int NetNo) {
  const int solid = FPage.SolidNo;
  FViewer.ChangeTasks([&](TTaskState& t) { ChooseNet(t, solid, NetNo); });
  FollowChoice();
}

void TNetGalleryDialog::FollowChoice() {
  const int chosen = NetNumberOn(FViewer.Tasks(), FPage.SolidNo);
  if (QAbstractButton* b = FButtons->button(chosen); b != nullptr) {
    b->setChecked(true);
  } else if (QAbstractButton* checked = FButtons->checkedButton(); checked != nullptr) {
    // An exclusive group keeps one checked: let go of it for a moment.
    FButtons->setExclusive(false);
    checked->setChecked(false);
    FButtons->setExclusive(true);
  }
  Chosen->setText(chosen > 0 ? Numbered(TNetGalleryWords::Chosen, chosen)
                             : Translated(TNetGalleryWords::Chosen).arg(Translated(TNetGalleryWords::Designed)));
  Designed->setEnabled(chosen > 0);
}
