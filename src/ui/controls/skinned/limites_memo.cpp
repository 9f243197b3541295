// The line and length limits of the memos (see limites_memo.h).
#include "ui/controls/skinned/limites_memo.h"

#include "core/textes_traduits.h"

namespace nv {

namespace {

// Decides whether a key, a paste or a whole text fits the limits, working on copies of the memo's
// lines rather than on the widget. DecisionToucheMemo and DecisionCollage judge the state before
// the change and return a decision that the caller has to apply; DepasseLimites judges a finished
// text. A limit of 0 or less switches its checks off.
const TChaineRessource& Texte(const char* ANom, const char* ATexte) {
  return DeclarerChaineRessource("NvMemoScrollBars", ANom, ATexte);
}

const TChaineRessource& GLignesMaximum = Texte("LignesMaximum", "lignes maximum.");
const TChaineRessource& GCaracteresMaximum = Texte("CaracteresMaximum", "caractères maximum par ligne.");
const TChaineRessource& GCollageImpossible =
    Texte("CollageImpossible",
          "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");

QString Charger(const TChaineRessource& ATexte) { return QString::fromStdString(ChargerChaineRessource(ATexte)); }

int32_t Longueur(const QStringList& ALignes, int32_t ALigne) {
  return ALigne >= 0 && ALigne < ALignes.size() ? static_cast<int32_t>(ALignes[ALigne].size()) : 0;
}

}  // namespace

TDecisionLimite DecisionToucheMemo(const QStringList& ALignes, int32_t ALigne, int32_t AColonne, TToucheLimite ATouche,
                                   int32_t AMaxLignes, int32_t AMaxCaracteres) {
  TDecisionLimite d;
  const auto N = static_cast<int32_t>(ALignes.size());
  switch (ATouche) {
    case TToucheLimite::tlRetourArriere:
      if (AMaxCaracteres > 0 && AColonne == 0 && ALigne > 0)
        d.Refusee = Longueur(ALignes, ALigne - 1) + Longueur(ALignes, ALigne) > AMaxCaracteres;
      break;
    case TToucheLimite::tlEntree:
      if (AMaxLignes > 0 && N >= AMaxLignes) {
        d.Refusee = true;
        if (ALigne == AMaxLignes - 1) {
          d.Message = QString::number(AMaxLignes) + QLatin1Char(' ') + Charger(GLignesMaximum);
          d.LigneCurseur = ALigne;
          d.ColonneCurseur = Longueur(ALignes, ALigne);
        } else if (ALigne + 1 < N) {
          d.LigneCurseur = ALigne + 1;
          d.ColonneCurseur = 0;
        }
      }
      break;
    case TToucheLimite::tlCaractere:
      // The character is not in the line yet, hence >=: a line already at the limit has no room
      // for it.
      if (AMaxCaracteres > 0) d.Refusee = Longueur(ALignes, ALigne) >= AMaxCaracteres;
      break;
    case TToucheLimite::tlSuppr: {
      const bool derniereAutorisee = AMaxLignes > 0 && ALigne >= AMaxLignes - 1;
      if (AMaxCaracteres > 0 && AColonne == Longueur(ALignes, ALigne) && !derniereAutorisee && ALigne + 1 < N &&
          Longueur(ALignes, ALigne) + Longueur(ALignes, ALigne + 1) > AMaxCaracteres) {
        d.Refusee = true;
        d.Message = QString::number(AMaxCaracteres) + QLatin1Char(' ') + Charger(GCaracteresMaximum);
      }
      break;
    }
    case TToucheLimite::tlAutre: break;
  }
  return d;
}

TDecisionLimite DecisionCollage(const QString& ALigneCurseur, const QString& ATexte, int32_t AMaxCaracteres) {
  TDecisionLimite d;
  // The whole pasted text counts, line breaks included: with a limit of 10 and 7 characters on the
  // line, 3 fit and 4 are refused.
  if (AMaxCaracteres > 0 && ATexte.size() > AMaxCaracteres - ALigneCurseur.size()) {
    d.Refusee = true;
    d.Message = Charger(GCollageImpossible);
  }
  return d;
}

bool DepasseLimites(const QStringList& ALignes, int32_t AMaxLignes, int32_t AMaxCaracteres) {
  // A text exactly at the limit passes here, since the change is already in it.
  if (AMaxLignes > 0 && ALignes.size() > AMaxLignes) return true;
  if (AMaxCaracteres > 0)
    for (const QString& ligne : ALignes)
      if (ligne.size() > AMaxCaracteres) return true;
  return false;
}

}  // namespace nv
