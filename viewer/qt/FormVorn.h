// The main window: a panel of controls on the left and the drawing surface
// filling the rest. The handlers only store view settings and switch the
// timer and the projection; frames are drawn on timer ticks.
#pragma once

#include <QWidget>
#include <cstdint>

#include "Align.h"
#include "Viewer.h"
#include "ViewerShell.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class TCheckListBox;
class THandControl;
class TPictureActions;
class TSolidActions;
class TTextbookActions;
class TViewMenu;
class TImageHost;
class TLinkActions;
class TPanel;
struct TChosenView;
class TRadioGroup;
class TUpDown;

class TFormVorn : public QWidget {
public:
  // Creates every control with its stored settings, then runs FormCreate.
  explicit TFormVorn(QWidget* Parent = nullptr);
  ~TFormVorn() override;

  // A view chosen on the command line or by a link: its settings set on the
  // controls and taken by their handlers, as if chosen there; its pose, zoom
  // and tasks set on the viewer for the first tick, which stands still
  // after it where the view says stopped.
  void ShowView(const TChosenView& Chosen);

  // The viewer the window shows and its controls drive.
  TViewer Viewer;
  // Its drawing surface, and the view settings the controls set and the
  // animation moves (zero until FormCreate).
  TKivoImage& KivoImage1 = Viewer.Image;
  TViewSettings& View = Viewer.View;

  // The controls, by their names; the window owns them all.
  TImageHost* KivoImage1Host;
  TPanel* PnlMain;
  TRadioGroup* RdoMensuu;
  TCheckListBox* ClbKatachi;
  TRadioGroup* RdoColor;
  TRadioGroup* RdoPaint;
  TPanel* PnlAxis;
  QCheckBox* ChkAxis;
  QLabel* LblAxis;
  TRadioGroup* RdoTouei;
  TPanel* PnlObject;
  QLabel* LblObject;
  QLineEdit* EdtObjectX;
  QLineEdit* EdtObjectY;
  QLineEdit* EdtObjectZ;
  TUpDown* UpdObjectX;
  TUpDown* UpdObjectY;
  TUpDown* UpdObjectZ;
  TPanel* PnlSpeed;
  QLabel* LblSpeedMin;
  QLabel* LblSpeedMax;
  QSlider* BarSpeed;
  TPanel* PnlDousa;
  QPushButton* BtnKaiten;
  QPushButton* BtnTeishi;
  QPushButton* ButtonClose;
  QTimer* Timer1;

  // Additions beside the designed window: the solid by hand, pictures out,
  // the solid's net, unfolding and facts, the textbook's tasks (letters,
  // cut, views), the view reset, help and About.
  THandControl* Hand;
  TPictureActions* Pictures;
  TLinkActions* Links;
  TSolidActions* SolidActions;
  TTextbookActions* Textbook;
  TViewMenu* ViewMenu;

  // The panel's settings as its controls show them.
  TChosenView PanelView() const;

  // What an addition beside the window works on.
  TViewerShell Shell();

  // Handlers, each connected through the one error guard.
  void FormCreate();
  void RdoMensuuClick();
  void ClbKatachiClick();
  void RdoColorClick();
  void RdoPaintClick();
  void RdoToueiClick();
  void ChkAxisClick();
  void BarSpeedChange();
  void UpdObjectXChanging(std::int16_t Position);
  void UpdObjectYChanging(std::int16_t Position);
  void UpdObjectZChanging(std::int16_t Position);
  void BtnKaitenClick();
  void BtnTeishiClick();
  void ButtonCloseClick();
  void Timer1Timer();
  // The drawing area changed its size: the frame for the current angles and
  // settings is drawn again about the new centre (no orbit step).
  void KivoImage1Resize();

protected:
  void resizeEvent(QResizeEvent* Event) override;

private:
  // FormVornLayout.cpp: the controls with their stored settings, and the tab order.
  void CreateControls();
  // What each group of the panel chooses, shown when the mouse rests on it.
  void SetToolTips();
  void SetTabOrder();
  void ConnectHandlers();
  // Switching a running timer on leaves its count alone.
  void SetTimerEnabled(bool Enabled);

  TAligner FAligner;
  // What the first tick does for a view ShowView has shown.
  bool FFrameBefore = false;
  bool FStopAfterFirst = false;
};

// The one main window while it exists.
extern TFormVorn* FormVorn;
