// The database formatter's writing: the block sizes reserved and patched, the header with the base header
// and the parameter block, the "DATA" blocks, the "CMD" blocks appended, the parameter block rewritten in
// place, and a file copied from its skeleton without some data (see formatters_net.h).
#include <cstring>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/garde_echec.h"
#include "core/listes.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/formats_commandes.h"
#include "kernel/formatters_net.h"
#include "kernel/internal/formatters_net_outils.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"
#include "kernel/squelette_net_fichier.h"

namespace nv {

using namespace internal;

// Writes a zero Int32 as a placeholder and returns where it sits, the position EcrireTaille needs
// to patch it. An EStreamError leaves ecrit at -1, so a thrown failure and a returned one both end
// in LeverEcriture.
int64_t TNetDatabaseFormatter::ReserverTaille() {
  const int64_t position = GetStream()->Position();
  int32_t ecrit = -1;
  try {
    ecrit = WriteInteger(0);
  } catch (const EStreamError&) {
  }
  if (ecrit < 0) LeverEcriture();
  return position;
}

// Call this with the stream at the end of the block: the current position is taken as that end.
// The size leaves out its own 4 bytes, so a placeholder at 100 and an end at 150 give 150 - 100 -
// 4 = 46.
int64_t TNetDatabaseFormatter::EcrireTaille(int64_t APosition) {
  TStream* flux = GetStream();
  const int64_t fin = flux->Position();
  const int64_t taille = fin - APosition - 4;
  // A negative size means the stream stands before the end of the placeholder; one above INT32_MAX
  // would not survive the cast below.
  if (taille < 0 || taille > INT32_MAX) LeverEcriture();
  if (flux->Seek(APosition, soBeginning) != APosition || flux->Position() != APosition) LeverEcriture();
  int32_t ecrit = -1;
  try {
    ecrit = WriteInteger(static_cast<int32_t>(taille));
  } catch (const EStreamError&) {
  }
  if (ecrit < 0) LeverEcriture();
  // Without this return to the end, the next write would land on the block's own content.
  flux->Seek(fin, soBeginning);
  return fin;
}

// A header that cannot be written in full raises an exception, whereas AErreur carries only what
// EcrireParametres reports.
void TNetDatabaseFormatter::EcrireEnteteEtParametres(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  TypeEnteteNetFichier entete;
  // The structure goes out as raw bytes, so whatever is not set below, such as VersionBase when
  // there is no base, must be zero rather than stack content.
  std::memset(static_cast<void*>(&entete), 0, sizeof entete);
  entete.Signature = FClasse->SignatureFichier();
  entete.VersionFichier = VersionFichierEcrite;
  entete.SousVersionFichier = SousVersionFichierEcrite;
  if (base) entete.VersionBase = base->GetVersionEcriture();
  int32_t ecrit = -1;
  try {
    ecrit = WriteBuffer(&entete, TailleEnteteNetFichier);
  } catch (const EStreamError&) {
  }
  if (ecrit != TailleEnteteNetFichier) LeverEcriture();
  // Kept only after the full write, so a failed write leaves the previous header in memory.
  FEnteteNetFichier = entete;
  if (FClasse->GestionEnteteNetBase()) {
    TypeEnteteNetBase enteteBase{base ? base->GetNbNetDonnees() : 0};
    ecrit = -1;
    try {
      ecrit = WriteBuffer(&enteteBase, TailleEnteteNetBase);
    } catch (const EStreamError&) {
    }
    if (ecrit != TailleEnteteNetBase) LeverEcriture();
    FEnteteNetBase = enteteBase;
  }
  IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier);
  if (!parametres) return;
  if (WriteString(TagParametres) < 0) LeverEcriture();
  const int64_t position = ReserverTaille();
  {
    // If EcrireParametres throws, the size is still patched to cover what was written, and the
    // block does not keep its zero placeholder. The normal path patches it after this scope.
    auto taille = EnCasDEchec([&] { EcrireTaille(position); });
    parametres->EcrireParametres(this, AErreur);
  }
  EcrireTaille(position);
}

void TNetDatabaseFormatter::EcrireEntete(IPtr<IErreur>& AErreur) { EcrireEnteteEtParametres(AErreur); }

// Block layout: tag, data name, class name, size, content. A null ADonnee writes nothing and is no
// error. A serialization failure of the data itself comes back in AErreur with the block closed at
// what was written; other exceptions also close the block, then propagate.
void TNetDatabaseFormatter::EcrireDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!ADonnee) return;
  if (WriteString(TagDonnee) < 0 || WriteString(ADonnee->NomDonnee()) < 0 || WriteString(ADonnee->ClassType().Nom) < 0)
    LeverEcriture();
  const int64_t position = ReserverTaille();
  try {
    ADonnee->SerialiserTout(this, TFSComplet::ClasseFormat());
  } catch (const EExceptionSerializationNetDonnee& e) {
    // The exception's result may not offer IErreur; its message then serves, so AErreur is never
    // left null after this failure.
    AErreur = IPtr<IErreur>(Supports<IErreur>(e.GetResultat()));
    if (!AErreur) AErreur = NouvelleErreur(e.what());
  } catch (...) {
    EcrireTaille(position);
    throw;
  }
  EcrireTaille(position);
}

// Moves to the end of the stream first, wherever it stood. Callers see failures derived from
// std::exception as EExceptionEcritureCommande: one already of that type passes unchanged, the
// others are wrapped with their message.
void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    TStream* flux = GetStream();
    flux->Seek(0, soEnd);
    if (WriteString(TagCommande) < 0) LeverEcriture();
    const int64_t position = ReserverTaille();
    {
      auto taille = EnCasDEchec([&] { EcrireTaille(position); });
      // EcrireCommandeArticle gives false only before its first write, so the generic
      // serialization starts right after the size, with nothing to undo.
      if (!EcrireCommandeArticle(ACommande)) SerialiserObjet(ACommande, FClasse->FormatCommandes());
    }
    EcrireTaille(position);
  } catch (const EExceptionEcritureCommande&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionEcritureCommande(IPtr<IResultat>(NouvelleErreur(e.what()).get()));
  }
}

namespace {

// The class name the journal gives the article command, with the number of the registry that answered
// it (0 until the alias answers): a formatter is made for each file and each rewrite, and the answer holds
// while that registry is in place once the alias answers (an alias is declared once per registry, never
// changed). Per thread, inside the registry's critical section.
struct TNomJournalRetenu {
  std::string Nom;
  uint64_t Generation = 0;
};

const TNomJournalRetenu& NomJournalArticle() {
  thread_local TNomJournalRetenu retenu;
  const uint64_t generation = TSingletonMetaInfo::Generation();
  // The test for 0 is needed because a new record also holds Generation 0: comparing alone would
  // match and return its empty name without any lookup.
  if (generation == 0 || retenu.Generation != generation) {
    IPtr<IMetaInfoClasse> metaInfo =
        TSingletonMetaInfo::GetMetaInfoClasse(&TCommandeModificationArticle::ClasseStatique());
    IPtr<IMetaInfo> journal = metaInfo ? MetaInfoPourJournal(metaInfo.get()) : nullptr;
    retenu.Nom = journal ? journal->GetNom() : std::string();
    // A journal name equal to the class's own name means the alias has not answered. With registry
    // 3, a different name stores 3 and is reused; the same name stores 0, and 0 != 3 forces a new
    // lookup next time.
    retenu.Generation = journal && journal->GetNom() != metaInfo->GetNom() ? generation : 0;
  }
  return retenu;
}

}  // namespace

// Direct writing for the plain article command; false hands the command to the generic path.
// Classes are compared for identity, here and for the article, so a derived class, which may
// serialize differently, is never written by this shortcut.
bool TNetDatabaseFormatter::EcrireCommandeArticle(TCommandeModification* ACommande) {
  if (!ACommande || &ACommande->ClassType() != &TCommandeModificationArticle::ClasseStatique() ||
      !ACommande->NetDonnee() || FClasse->FormatCommandes() != TFSFichierCommandes::ClasseFormat())
    return false;
  auto* commande = static_cast<TCommandeModificationArticle*>(ACommande);
  TArticleNetXiSerialise& article = commande->Article();
  if (&article.ClassType() != &TArticleNetXiSerialise::ClasseStatique()) return false;
  // A file's formatter writes commit after commit: it keeps the name once the alias answers, as the
  // thread's record does; until then each command asks again, as the generic writing does.
  std::string nomNonRetenu;
  if (FNomJournalArticle.empty()) {
    TVerrouMetaInfo verrou;
    const TNomJournalRetenu& retenu = NomJournalArticle();
    if (retenu.Nom.empty()) return false;
    (retenu.Generation != 0 ? FNomJournalArticle : nomNonRetenu) = retenu.Nom;
  }
  // The class name as EcrireMetaInfo writes it, then the fields as the command's journal form writes them.
  WriteString(FNomJournalArticle.empty() ? nomNonRetenu : FNomJournalArticle);
  WriteString(commande->NetDonnee()->NomDonnee());
  WriteInteger(commande->Commande());
  // This size is nested: it covers the article's content alone, inside the block whose size
  // EcrireCommande patches afterwards.
  const int64_t bloc = ReserverTaille();
  article.EcrireContenu(this, TFSFichierCommandes::ClasseFormat());
  EcrireTaille(bloc);
  return true;
}

// Reads the parameter block's size back from the stream, or gives 0 when the block or its size
// cannot be read. It moves the stream without restoring it, so callers must reposition.
int32_t TNetDatabaseFormatter::TailleParametresEcrite() {
  TStream* flux = GetStream();
  const int32_t debut =
      FClasse->GestionEnteteNetBase() ? OffsetEnteteNetBase + TailleEnteteNetBase : TailleEnteteNetFichier;
  int32_t taille = 0;
  if (flux->Seek(debut, soBeginning) != debut || !EstBloc(TagParametres) || !LireEntier(this, taille)) return 0;
  return taille;
}

// Rewrites the headers and parameters over the old ones, which works alone only if the block keeps
// its size. From 120 to 132 bytes it would run 12 bytes into what follows; from 120 to 100 it
// would leave 20 stale bytes. A changed size therefore makes FNetFichier write again. The stream
// position is put back on success and on failure.
void TNetDatabaseFormatter::EcrireParametresBases(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  {
    auto remiseEnPlace = EnCasDEchec([&] { flux->Seek(position, soBeginning); });
    // Must be read before the rewrite below overwrites it.
    const int32_t ancienneTaille = TailleParametresEcrite();
    flux->Seek(0, soBeginning);
    IPtr<IErreur> erreur;
    try {
      EcrireEnteteEtParametres(erreur);
    } catch (const EResultat& e) {
      if (!erreur) erreur = IPtr<IErreur>(Supports<IErreur>(e.GetResultat()));
      if (!erreur) erreur = NouvelleErreur(e.what());
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
    }
    // A failed rewrite is recorded, not thrown, so the size comparison and the flush still take
    // place.
    AjouterSousErreur(erreur, AErreur, MsgReecritureParametres);
    const int32_t nouvelleTaille = TailleParametresEcrite();
    if (nouvelleTaille != ancienneTaille && FNetFichier) {
      flux->Seek(0, soBeginning);
      IPtr<IErreur> erreurEcriture;
      FNetFichier->Ecrire(nullptr, nullptr, true, erreurEcriture);
      AjouterSousErreur(erreurEcriture, AErreur, MsgReecritureParametres);
    }
    if (FNetFichier) FNetFichier->Flush();
  }
  flux->Seek(position, soBeginning);
}

// Copies the elements' bytes as they are, in skeleton order, without deserializing them. The
// source gets its position back even on failure; the target is written from its current position
// and stays after the last byte copied.
void TNetDatabaseFormatter::EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                                  const std::vector<std::string>& AExclus) {
  TStream* source = GetStream();
  TStream* cible = ACible ? ACible->GetStream() : nullptr;
  if (!ASquelette || !cible) LeverEcriture();
  const int64_t position = source->Position();
  EnsembleString exclus;
  for (const std::string& nom : AExclus) exclus.Add(nom);
  auto estExclu = [&](const TElementSquelette* AElement) {
    int32_t p = 0;
    // Only data elements can be excluded: an element of another kind bearing an excluded name is
    // still copied. Find needs p, but its value is not used.
    return AElement->Genre() == GES_NetDonnee && exclus.Find(AElement->Nom(), p);
  };
  {
    auto remiseEnPlace = EnCasDEchec([&] { source->Seek(position, soBeginning); });
    if (cible->Write(&ASquelette->EnteteNetFichier(), TailleEnteteNetFichier) != TailleEnteteNetFichier)
      LeverEcriture();
    if (ASquelette->GestionEnteteNetBase()) {
      // The count is made again because exclusions change it: 5 data elements with 2 excluded give
      // 3. It precedes the elements in the target, hence a first pass before the copy.
      TypeEnteteNetBase enteteBase{0};
      for (int32_t i = 0; i < ASquelette->GetNombreElements(); ++i) {
        const TElementSquelette* element = ASquelette->GetElement(i);
        if (element->Genre() == GES_NetDonnee && !estExclu(element)) ++enteteBase.NombreNetDonnees;
      }
      if (cible->Write(&enteteBase, TailleEnteteNetBase) != TailleEnteteNetBase) LeverEcriture();
    }
    for (int32_t i = 0; i < ASquelette->GetNombreElements(); ++i) {
      const TElementSquelette* element = ASquelette->GetElement(i);
      if (estExclu(element)) continue;
      // The skeleton's offsets are checked against the source's present size, so a range running
      // past its end raises an error before any byte of that element is copied.
      if (element->Debut() < 0 || element->Taille() < 0 || element->Debut() + element->Taille() > source->Size() ||
          source->Seek(element->Debut(), soBeginning) != element->Debut())
        LeverEcriture();
      try {
        if (element->Taille() > 0 && cible->CopyFrom(*source, element->Taille()) != element->Taille()) LeverEcriture();
      } catch (const EStreamError&) {
        // A stream exception becomes the same write error as a short copy.
        LeverEcriture();
      }
    }
  }
  source->Seek(position, soBeginning);
}

}  // namespace nv
