// Window placements: their stored text, the placement modes, saving and restoring.
#include "core/position_fenetre.h"

#include <algorithm>
#include <charconv>

#include "core/valeurs_session.h"

namespace nv {

namespace {

bool LireEntier(std::string_view ATexte, int32_t& AValeur) {
  if (ATexte.empty()) return false;
  const char* debut = ATexte.data();
  const char* fin = debut + ATexte.size();
  if (*debut == '+') ++debut;  // an explicit sign is an integer too; "+-1" is not
  if (debut == fin || (debut != ATexte.data() && *debut == '-')) return false;
  const auto [p, erreur] = std::from_chars(debut, fin, AValeur);
  return erreur == std::errc() && p == fin;
}

std::string NomValeur(const IFormePlacable& AForme, const std::string& ASuffixe) {
  return AForme.NomClasseForme() + ASuffixe;
}

}  // namespace

std::string ClefPositionFenetre(const std::vector<std::string>& ASousClefs) {
  std::string clef = RacineRegistreApplication() + ClefRegistreFenetres;
  for (const std::string& s : ASousClefs) clef += "\\" + s;
  return clef;
}

std::string TexteDePlacement(bool AMaximisee, const TRectangleEcran& R) {
  return std::string(AMaximisee ? "1" : "0") + ";" + std::to_string(R.Top) + ";" + std::to_string(R.Left) + ";" +
         std::to_string(R.Bottom) + ";" + std::to_string(R.Right);
}

bool PlacementDeTexte(const std::string& ATexte, int32_t& ADrapeau, TRectangleEcran& R) {
  int32_t champs[5];
  std::string_view reste = ATexte;
  for (int i = 0; i < 5; ++i) {
    const size_t fin = reste.find(';');
    const bool dernier = i == 4;
    if (dernier != (fin == std::string_view::npos)) return false;  // four fields, or six and more
    if (!LireEntier(reste.substr(0, fin), champs[i])) return false;
    if (!dernier) reste.remove_prefix(fin + 1);
  }
  ADrapeau = champs[0];
  R = TRectangleEcran{champs[2], champs[1], champs[4], champs[3]};
  return true;
}

void PositionSelonPlacement(const IFormePlacable& AForme, TypePlacementForme APlacement, int32_t& ALeft,
                            int32_t& ATop) {
  const TRectangleEcran forme = AForme.Limites();
  const int32_t l = forme.Largeur();
  const int32_t h = forme.Hauteur();
  ALeft = forme.Left;
  ATop = forme.Top;
  auto centrerSur = [&](const TRectangleEcran& R) {
    ALeft = R.Left + (R.Largeur() - l) / 2;
    ATop = R.Top + (R.Hauteur() - h) / 2;
  };
  auto pasAvantLOrigine = [&] {
    const TRectangleEcran bureau = AForme.Bureau();
    ALeft = std::max(ALeft, bureau.Left);
    ATop = std::max(ATop, bureau.Top);
  };
  switch (APlacement) {
    case TypePlacementForme::Concu: break;
    case TypePlacementForme::ParDefaut:
    case TypePlacementForme::PositionParDefaut:
    case TypePlacementForme::TailleParDefaut:
      ALeft = 0;
      ATop = 0;
      break;
    case TypePlacementForme::CentreEcran:
      centrerSur(AForme.Ecran());
      pasAvantLOrigine();
      break;
    case TypePlacementForme::CentreBureau: {
      const TRectangleEcran bureau = AForme.Bureau();
      ALeft = (bureau.Largeur() - l) / 2;
      ATop = (bureau.Hauteur() - h) / 2;
      break;
    }
    case TypePlacementForme::CentreFormePrincipale:
    case TypePlacementForme::CentreFormeProprietaire: {
      TRectangleEcran centre;
      const bool trouve =
          (APlacement == TypePlacementForme::CentreFormeProprietaire && AForme.FormeProprietaire(centre)) ||
          AForme.FormePrincipale(centre);
      centrerSur(trouve ? centre : AForme.Ecran());
      pasAvantLOrigine();
      break;
    }
  }
}

void SauverPositionFenetre(const IFormePlacable& AForme, const std::vector<std::string>& ASousClefs,
                           const std::string& ASuffixe) {
  TRegistre* registre = RegistreApplication();
  if (!registre) return;
  bool maximisee = false;
  TRectangleEcran normal;
  if (!AForme.LirePlacement(maximisee, normal)) return;
  registre->EcrireUserClef(ClefPositionFenetre(ASousClefs), NomValeur(AForme, ASuffixe),
                           TexteDePlacement(maximisee, normal));
}

bool RestaurerPositionFenetre(IFormePlacable& AForme, TypePlacementForme APlacement,
                              const std::vector<std::string>& ASousClefs, const std::string& ASuffixe) {
  TRegistre* registre = RegistreApplication();
  if (!registre) return false;
  const std::string texte = registre->LireUserClef(ClefPositionFenetre(ASousClefs), NomValeur(AForme, ASuffixe));
  int32_t drapeau = 0;
  TRectangleEcran normal;
  if (!registre->WasError() && PlacementDeTexte(texte, drapeau, normal) &&
      (drapeau == 1 || AForme.Bureau().Contient(normal))) {
    AForme.AppliquerPlacement(drapeau != 0, normal);
    return true;
  }
  int32_t left = 0;
  int32_t top = 0;
  PositionSelonPlacement(AForme, APlacement, left, top);
  AForme.Deplacer(left, top);
  return false;
}

}  // namespace nv
