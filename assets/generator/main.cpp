// SPDX-License-Identifier: MIT
// Paints the six ferry pictures and the two icon images into the directory given as the only
// argument. Run at build time; everything it paints follows from this source alone.
#include <QDir>
#include <QGuiApplication>
#include <QRawFont>
#include <cstdio>
#include <future>
#include <vector>

#include "ferries.h"
#include "icon.h"
#include "picture.h"

namespace {

// Light compression: the film grain leaves little for zlib to find, and painting is meant to
// stay quick.
constexpr int kPngQuality = 70;

bool save(const QImage& image, const QDir& dir, const QString& file) {
  if (image.save(dir.filePath(file), "PNG", kPngQuality)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(file)));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", qPrintable(args.value(0)));
    return 2;
  }
  const QDir out(args[1]);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  // The pictures do not depend on each other: each is painted on a thread of its own, with
  // its own copy of the font.
  std::vector<std::future<bool>> pictures;
  for (const Ferry& f : ferries()) {
    pictures.push_back(std::async(std::launch::async, [f, &out] {
      const QRawFont nameFont(QStringLiteral(FERRY_NAME_FONT), 100, QFont::PreferNoHinting);
      if (!nameFont.isValid()) {
        std::fprintf(stderr, "cannot load the font %s\n", FERRY_NAME_FONT);
        return false;
      }
      return save(paintPicture(f.livery, f.scene, nameFont), out, f.code + ".png");
    }));
  }
  bool ok = true;
  for (std::future<bool>& picture : pictures) ok = picture.get() && ok;
  ok = save(paintIcon(16), out, QStringLiteral("icon16.png")) && ok;
  ok = save(paintIcon(32), out, QStringLiteral("icon32.png")) && ok;
  return ok ? 0 : 1;
}
