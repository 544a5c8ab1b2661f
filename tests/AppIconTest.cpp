// The window's icon: every size drawn at build time is compiled in, at the
// path AppIcon() asks for, square, the solid on a transparent background.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "AppIcon.h"

TEST(AppIcon, HoldsEverySizeDrawnAtBuildTime) {
  const QList<QSize> sizes = AppIcon().availableSizes();
  ASSERT_EQ(sizes, (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
  for (const QSize& size : sizes) {
    const QImage image(
        QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size.width()).arg(QLatin1String(AppId)));
    ASSERT_EQ(image.size(), size);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is background, transparent";
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) != 0;
    EXPECT_GT(drawn, image.width() * image.height() / 4) << "the solid fills its square";
  }
}

// QIcon keeps pixmaps, which need the application object; no display.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
