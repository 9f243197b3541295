// The product's 31 mouse cursors, registered once in the screen's cursor table under their fixed
// numbers (1 to 31, beside Qt's own shapes): `ChargerCurseurs` loads them on its first call (each
// cursor resource ":/images/<name>.cur" of the program: a cursor file with its hot spot, its picture
// PNG or BMP) and counts its users; `LibererCurseurs` only counts down (nothing is unloaded). A missing
// or damaged resource registers the default arrow for its number; no error is told.
//
// The screen's cursor table is process-wide: a number without a cursor reads as the arrow. Main
// thread only (cursors need the windowed application).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QPoint>

namespace nv {

inline constexpr int32_t NombreCurseursProduit = 31;

// The resource name of the cursor of that number (1 to 31), empty for another.
std::string NomRessourceCurseur(int32_t ANumero);

void ChargerCurseurs();
void LibererCurseurs();
// The number of users of the cursor set.
int32_t CompteurCurseurs();

// The screen's cursor table.
QCursor CurseurEcran(int32_t ANumero);
void DefinirCurseurEcran(int32_t ANumero, const QCursor& ACurseur);

// A cursor file read: its picture and hot spot; nothing when the bytes are not one.
struct TCurseurLu {
  QImage Image;
  QPoint PointChaud;
};
std::optional<TCurseurLu> LireCurseur(const QByteArray& AOctets);
// The cursor file of a picture and hot spot (its picture stored as PNG).
QByteArray EcrireCurseur(const QImage& AImage, const QPoint& APointChaud);

}  // namespace nv
