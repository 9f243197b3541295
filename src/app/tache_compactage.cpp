// The compaction task: measure, thresholds, rewrite with one retry, traces and the hold counter.
#include "app/tache_compactage.h"

#include "app/application_norvane.h"
#include "app/options_commun_produits.h"
#include "core/journaux_evenements.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"

namespace nv {

IPtr<INetBaseCompactable> BaseCompactableDeRang(int32_t ARangBase) {
  // Must come before the cast: rank -1 would turn into 4294967295.
  if (ARangBase < 0) return nullptr;
  const auto rang = static_cast<uint32_t>(ARangBase);
  // Only a base already in the list: asking for an empty rank would have one created.
  if (!NetBaseDeRangAssignee(rang)) return nullptr;
  TNetBase* base = NetBaseDeRang(rang);
  if (!base) return nullptr;
  return Supports<INetBaseCompactable>(static_cast<IInterface*>(base));
}

TTacheCompactage::TTacheCompactage(TMulticastEventsManager* AGestionnaireEvenements, int32_t ARangBase,
                                   int32_t APeriodeEnMinutes, int32_t ALimiteCompactagePourcent,
                                   int32_t ALimiteCompactageTaille)
    : TTacheSauvegarde(AGestionnaireEvenements, false),
      FLimiteCompactagePourcent(ALimiteCompactagePourcent),
      FLimiteCompactageTaille(ALimiteCompactageTaille),
      FRangBase(ARangBase) {
  SetPeriode(TypeDuree::Create(static_cast<double>(APeriodeEnMinutes) / TypeDuree::UnitesMinutes));
  // Reads the period back, so it must follow SetPeriode; with the initial period of 0 the start
  // date would be now.
  SetDateDebut(Maintenant() + GetPeriode().EnJours());
  AjouterSoiMeme(this);
}

bool TTacheCompactage::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISauvegardable>(this, iid, obj) || TTacheSauvegarde::ObtenirInterface(iid, obj);
}

// An injected access takes the place of the list of open bases. Any exception becomes nil, which
// lets Sauvegarder call this outside its own try block.
IPtr<INetBaseCompactable> TTacheCompactage::Base() {
  try {
    return FAccesBase ? FAccesBase(FRangBase) : BaseCompactableDeRang(FRangBase);
  } catch (...) {
    return nullptr;
  }
}

int64_t TTacheCompactage::TailleCourante() {
  try {
    IPtr<INetBaseCompactable> base = Base();
    const int64_t taille = base ? base->TailleFichierBase() : 0;
    return taille > 0 ? taille : 0;
  } catch (...) {
    return 0;
  }
}

void TTacheCompactage::SetActive(bool AValeur) {
  if (AValeur) {
    // Date and reference are set before the inherited call, because
    // TCustomTachePlanifiee::SetActive arms the timer from the start date. Activating a task that
    // is already active therefore restarts its period and measures the reference again.
    SetDateDebut(Maintenant() + GetPeriode().EnJours());
    FTailleDepart = TailleCourante();
  } else {
    FTailleDepart = 0;
  }
  TTacheSauvegarde::SetActive(AValeur);
}

bool TTacheCompactage::SauvegardePossible() { return GetActive() && !GetMettreEnAttente(); }

void TTacheCompactage::PointDeSauvegardeAutomatique() { PointDeSauvegardeSousAttente(); }

void TTacheCompactage::TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return;
  TApplicationNorvane* application = TInstanceApplicationNorvane::Instance();
  if (!application || application->EstLanceCommeServiceNT()) return;
  std::string texte;
  TexteErreur(AErreur, texte);
  application->AfficherMessage("TTacheSauvegarde.TraiterErreurSauvegarde", texte);
}

namespace {

// Integer division drops the remainder: 1535 bytes gives "1 ko".
std::string Ko(int64_t ATaille) { return std::to_string(ATaille / 1024) + " ko"; }

void Journaliser(const char* APriorite, const std::string& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement("Base", APriorite, "Compactage Base", ADetail, 1);
  } catch (...) {
    // Journalling never fails towards the task.
  }
}

}  // namespace

// Returns nil on each path, so a caller can't tell a rewrite from a skipped or failed one; a
// failure is reported through the journal alone.
IPtr<IErreur> TTacheCompactage::Sauvegarder() {
  IPtr<INetBaseCompactable> base = Base();
  int64_t taille = 0;
  try {
    taille = base ? base->TailleFichierBase() : 0;
  } catch (...) {
    taille = 0;
  }
  // Covers a missing base, a failed measure and an empty file. Past this line base is non-nil,
  // since a positive size can only come from it.
  if (taille <= 0) return nullptr;
  // A reference of 0 means none was measured yet: the current size becomes the reference, and with
  // the server's limits this pass then rewrites nothing.
  if (FTailleDepart == 0) FTailleDepart = taille;
  // The percentage applies to the whole reference, so 130 means 30 % of growth, and either limit
  // is enough. With a reference of 10000000 bytes, 130 and 2097152, the thresholds are 13000000
  // and 12097152: a file of 12500000 bytes is rewritten because of the second. Multiplying before
  // dividing keeps the precision, in 64 bits.
  const bool depassePourcent = taille > FTailleDepart * FLimiteCompactagePourcent / 100;
  const bool depasseTaille = taille > FTailleDepart + FLimiteCompactageTaille;
  if (!depassePourcent && !depasseTaille) return nullptr;

  bool ecrite = false;
  std::string motif;
  // Stops at the first success. Each failure overwrites motif, so the journal gets the reason of
  // the last try.
  for (int essai = 0; essai < 2 && !ecrite; ++essai) {
    try {
      IPtr<IErreur> erreur = base->EcrireBase();
      if (erreur)
        motif = erreur->GetMessage();
      else
        ecrite = true;
    } catch (const Exception& e) {
      motif = e.Message();
    } catch (const std::exception& e) {
      motif = e.what();
    }
  }
  if (!ecrite) {
    // The reference is kept: the next period finds the base still grown and tries again.
    Journaliser(PrioriteAnomalie, "Echec du compactage Taille initiale " + Ko(FTailleDepart) +
                                      " Taille déclenchement " + Ko(taille) + " : " + motif);
    return nullptr;
  }
  const bool tracer = OptionsCommunProduitsCourantes.TraceTacheCompactage;
  std::string trace;
  // Built before the next assignment replaces the old reference that the text quotes.
  if (tracer) trace = "Taille initiale " + Ko(FTailleDepart) + " Taille déclenchement " + Ko(taille);
  // Later growth counts from the rewritten file. If this measure fails, the reference becomes 0
  // and the next pass takes its own size instead.
  FTailleDepart = TailleCourante();
  if (tracer) {
    trace += " Taille compactée " + Ko(FTailleDepart);
    Journaliser(PrioriteInformations, trace);
  }
  return nullptr;
}

}  // namespace nv
