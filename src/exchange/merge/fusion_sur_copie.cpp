/*
 * Merges or converts a base in a hidden file beside the served one, which takes the served base's
 * place only once it is fully written. FusionnerBaseSurCopie saves and copies the served file,
 * merges the source into the copy and writes it; ConvertirBaseSurCopie fills a blank base held by
 * TNouvelleBaseSurCopie. Both open their bases in free ranks through TBaseOuverteFusion, close
 * them, then hand the file to ChangerPourCopie. On a reported error or a refused change the hidden
 * file is deleted and the error returned.
 */
#include "exchange/merge/fusion_sur_copie.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/programme_serveur.h"
#include "app/taches_retenues.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/parametrage_creation_base.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/fichiers_partages.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace fs = std::filesystem;

// A base opened from a file in a free rank for the run, closed unsaved and its rank freed at the end.
class TBaseOuverteFusion {
 public:
  TBaseOuverteFusion() = default;
  ~TBaseOuverteFusion() { Fermer(); }
  TBaseOuverteFusion(const TBaseOuverteFusion&) = delete;
  TBaseOuverteFusion& operator=(const TBaseOuverteFusion&) = delete;

  // Nil when opened; the user's settings left aside from the reading on when asked.
  IPtr<IErreur> Ouvrir(const std::string& AFichier, TypeModeOuvertureFichier AMode,
                       bool AIgnorerParametresUtilisateurs = false) {
    // A rank taken here stays held when the opening fails, until Fermer or the destructor.
    // PrendreRang overwrites FBase and FRang, so one object holds one base at a time.
    IPtr<IErreur> erreur = PrendreRang();
    if (erreur) return erreur;
    try {
      if (AIgnorerParametresUtilisateurs) IgnorerParametresUtilisateurs();
      FBase->SetNomBase(AFichier);
      FBase->LireBaseDepuisFichiers(AFichier, {AMode}, nullptr, 0, 0, nullptr, erreur);
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
    }
    // A reading that reports no error but leaves the base unloaded is a failure too, with the file
    // name as its reason.
    if (!erreur && !FBase->GetEstChargee()) erreur = NouvelleErreur(AFichier);
    if (erreur) return NouvelleErreur(FormaterMessage(MsgFusionOuvertureImpossible, {AFichier, erreur->GetMessage()}));
    return nullptr;
  }
  // Nil when the blank base of that grid is created in AFichier (a file there first deleted) and written.
  IPtr<IErreur> Creer(const std::string& AFichier, const TypeParametresGrilleNouvelleBase& AGrille) {
    IPtr<IErreur> erreur = PrendreRang();
    if (erreur) return erreur;
    try {
      std::error_code code;
      fs::remove(AFichier, code);
      TParametrageCreationBaseZYV parametrage(false);
      parametrage.SetParametresGrilleNouvelleBase(AGrille);
      FBase->SetNomBase(AFichier);
      FBase->CreerBaseAvecFichiers(AFichier, {GOF_LectureEcritureExclusive}, &parametrage, nullptr, 0, 0, nullptr,
                                   erreur);
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
    }
    if (!erreur && !FBase->GetEstChargee()) erreur = NouvelleErreur(AFichier);
    if (erreur) return NouvelleErreur(FormaterMessage(MsgConversionCreationImpossible, {erreur->GetMessage()}));
    return nullptr;
  }
  TNetBase* Base() const { return FBase; }
  // The base's user settings neither read nor written until RetablirParametresUtilisateurs or Fermer.
  void IgnorerParametresUtilisateurs() { FBase->ActiverEtatBase(ebIgnorerParametresUtilisateurs); }
  void RetablirParametresUtilisateurs() {
    if (FBase) FBase->DesactiverEtatBase(ebIgnorerParametresUtilisateurs);
  }
  // Does nothing without a base, so an explicit call and the destructor's may follow each other. A
  // pointer obtained from Base() must not be used afterwards, its rank being free for another
  // base.
  void Fermer() {
    if (!FBase) return;
    try {
      RetablirParametresUtilisateurs();
      FBase->FermerBase();
      FBase->FermerFichiers();
    } catch (const std::exception&) {
      // The rank is freed all the same: the base held nothing the served base needs.
    }
    FBase = nullptr;
    LibererNetBaseDeRang(FRang);
  }

 private:
  IPtr<IErreur> PrendreRang() {
    TListeNetBases* liste = ListeNetBasesGlobale();
    // The search starts at 1 and never takes rank 0; reaching NbMaxRangsNetBases means no rank is
    // free.
    uint32_t rang = 1;
    while (rang < NbMaxRangsNetBases && liste->NetBaseAssignee(rang)) ++rang;
    if (rang >= NbMaxRangsNetBases) return NouvelleErreur(MsgFusionAucunRangLibre);
    FBase = liste->GetNetBase(rang);
    if (!FBase) return NouvelleErreur(MsgFusionAucunRangLibre);
    FRang = rang;
    return nullptr;
  }

  TNetBase* FBase = nullptr;
  uint32_t FRang = 0;
};

namespace {

// The written copy made the served base: the caller's change, or the registered one.
bool ChangerPourCopie(const TypeFenetresFusion& AFenetres, const std::string& ACopie, const std::string& AServi) {
  // A change given by the caller replaces the registered extension altogether, even when it
  // refuses. With neither of them the answer is false, which the callers treat as a refusal.
  if (AFenetres.Changement) return AFenetres.Changement(ACopie, AServi);
  IPtr<IChangementBaseServeur> changement =
      Supports<IChangementBaseServeur>(TSingletonDictionnaireExtensions::GetExtension(IChangementBaseServeur::IID));
  return changement && changement->ChangerBase(ACopie, AServi);
}

}  // namespace

// The three name functions differ only in the entry of SuffixesCopiesCachees they take: 0 for a
// merge's copy, 1 for a conversion's new base, 2 for its copied source. They depend on the order
// of that array.
std::string NomCopieFusion(const std::string& AFichierServi) {
  return NomCopieCachee(AFichierServi, SuffixesCopiesCachees[0]);
}
std::string NomCopieConversion(const std::string& AFichierServi) {
  return NomCopieCachee(AFichierServi, SuffixesCopiesCachees[1]);
}
std::string NomCopieSourceConversion(const std::string& AFichierServi) {
  return NomCopieCachee(AFichierServi, SuffixesCopiesCachees[2]);
}

bool EstFichierStructurePrevisionnel(const std::string& AFichier) {
  constexpr std::string_view Fin = ".str.zyv";
  if (AFichier.size() < Fin.size()) return false;
  // Compares the last eight characters whatever their case, so "Base.STR.ZYV" matches; the size
  // test above keeps the start of the range inside the name. The cast to unsigned char is needed
  // because tolower is undefined for negative values, which accented bytes can give.
  return std::equal(Fin.begin(), Fin.end(), AFichier.end() - static_cast<std::ptrdiff_t>(Fin.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

IPtr<IErreur> FusionnerBaseSurCopie(TNetBase& ABaseServie, const std::string& AFichierSource,
                                    TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres) {
  if (EstFichierStructurePrevisionnel(AFichierSource)) return NouvelleErreur(TexteTraduit(MsgFusionPrevisionnel));
  std::error_code code;
  if (!fs::is_regular_file(AFichierSource, code))
    return NouvelleErreur(FormaterMessage(MsgFusionFichierInexistant, {AFichierSource}));
  const std::string servi = ABaseServie.GetNomBase();
  const std::string copie = NomCopieFusion(servi);
  // A step told ends only when it went through.
  auto suivre = [&AFenetres](const char* AEtape, bool AFin) {
    if (AFenetres.SuiviEtapes) AFenetres.SuiviEtapes(AEtape, AFin);
  };
  TTachesAutoRetenues retenue;
  IPtr<IErreur> erreur;
  suivre(EtapeEnregistrementServieFusion, false);
  // The copy is taken from the file, so what the served base holds in memory must be written
  // first. A failure returns here, before any copy exists.
  ABaseServie.EcrireBase(nullptr, nullptr, nullptr, erreur);
  if (erreur) return erreur;
  suivre(EtapeEnregistrementServieFusion, true);
  bool ecrite = false;
  {
    // The block closes both bases on every path before the copy is renamed or deleted below; the
    // copy is opened for exclusive use and has to be let go first.
    TBaseOuverteFusion dest, source;
    try {
      suivre(EtapeCopieFichierFusion, false);
      fs::copy_file(servi, copie, fs::copy_options::overwrite_existing);
      // This replaces the permissions copied from the served file: the copy can be written even if
      // that file was read-only, and only its owner can read it.
      fs::permissions(copie, fs::perms::owner_read | fs::perms::owner_write);
      suivre(EtapeCopieFichierFusion, true);
      suivre(EtapeOuvertureCopieFusion, false);
      erreur = dest.Ouvrir(copie, GOF_LectureEcritureExclusive);
      if (!erreur) {
        suivre(EtapeOuvertureCopieFusion, true);
        suivre(EtapeOuvertureSourceFusion, false);
        erreur = source.Ouvrir(AFichierSource, GOF_LectureSeule, true);
        if (!erreur) suivre(EtapeOuvertureSourceFusion, true);
      }
      if (!erreur) {
        // The merge object lives only in this block and is gone before the copy is written.
        // ApresFusion therefore receives it while both bases are open, and must not keep the
        // reference.
        UniqueObjet<TFusionBasesZYV> fusion(Creer<TFusionBasesZYV>(source.Base(), dest.Base()));
        fusion->SetInformation(AFenetres.Information);
        fusion->SetChoixOptions(AFenetres.ChoixOptions);
        fusion->SetCreationRapport(AFenetres.CreationRapport);
        fusion->SetSuiviEtapes(AFenetres.SuiviEtapes);
        TNetParametresFusion parametres(MF_Fusion, &AOptions);
        erreur = fusion->Fusionner(&parametres);
        if (!erreur && AFenetres.ApresFusion) AFenetres.ApresFusion(*fusion);
      }
      if (!erreur) {
        IPtr<IErreur> ecriture;
        suivre(EtapeEcritureFusion, false);
        dest.Base()->EcrireBase(nullptr, nullptr, nullptr, ecriture);
        if (!ecriture) suivre(EtapeEcritureFusion, true);
        if (ecriture) erreur = NouvelleErreur(FormaterMessage(MsgFusionEcritureImpossible, {ecriture->GetMessage()}));
        ecrite = !erreur;
      }
      if (ecrite) {
        // Closing here rather than at the end of the block lets the step be reported. An exception
        // from this point still clears ecrite, and the written copy is then deleted.
        suivre(EtapeFermetureFusion, false);
        source.Fermer();
        dest.Fermer();
        suivre(EtapeFermetureFusion, true);
      }
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
      ecrite = false;
    }
  }
  if (ecrite) {
    // After an accepted change the copy belongs to the served base and must not be deleted; a
    // refusal falls through to the removal below.
    if (ChangerPourCopie(AFenetres, copie, servi)) return nullptr;
    erreur = NouvelleErreur(MsgFusionChangementRefuse);
  }
  fs::remove(copie, code);
  return erreur;
}

TNouvelleBaseSurCopie::TNouvelleBaseSurCopie(const std::string& AFichierServi)
    : FServi(AFichierServi), FCopie(NomCopieConversion(AFichierServi)) {}

TNouvelleBaseSurCopie::~TNouvelleBaseSurCopie() { Abandonner(); }

IPtr<IErreur> TNouvelleBaseSurCopie::Creer(const TypeParametresGrilleNouvelleBase& AGrille) {
  // A second call discards the base and file of the first. FCree is set before the creation is
  // tried, so that a file left half made by a failure is deleted too.
  Abandonner();
  FBase = std::make_unique<TBaseOuverteFusion>();
  FCree = true;
  IPtr<IErreur> erreur = FBase->Creer(FCopie, AGrille);
  if (erreur) Abandonner();
  return erreur;
}

TNetBase* TNouvelleBaseSurCopie::Base() const { return FBase ? FBase->Base() : nullptr; }

void TNouvelleBaseSurCopie::RendreCourante() {
  TNetBase* base = Base();
  if (!base) return;
  // The previous rank is noted on the first call only; a repeated call would otherwise record the
  // new base's own rank as the one to go back to.
  if (!FCourante) FRangPrecedent = RangBaseCourante();
  FCourante = true;
  SetRangBaseCourante(static_cast<uint32_t>(RangDeNetBase(base)));
}

void TNouvelleBaseSurCopie::IgnorerParametresUtilisateurs() {
  if (FBase && FBase->Base()) FBase->IgnorerParametresUtilisateurs();
}

void TNouvelleBaseSurCopie::RemettreRangCourant() {
  if (FCourante) SetRangBaseCourante(FRangPrecedent);
  FCourante = false;
}

// The order matters: the current rank leaves the new base before that base is closed and its rank
// freed, and the file is deleted once closed. FCree limits the deletion to a file this object made
// and still owns, so the destructor can call this at any time.
void TNouvelleBaseSurCopie::Abandonner() {
  RemettreRangCourant();
  FBase.reset();
  std::error_code code;
  if (FCree) fs::remove(FCopie, code);
  FCree = false;
}

IPtr<IErreur> TNouvelleBaseSurCopie::Servir(const TypeFenetresFusion& AFenetres, const char* AMsgRefus) {
  if (!Base()) return NouvelleErreur(AMsgRefus);
  IPtr<IErreur> erreur;
  try {
    IPtr<IErreur> ecriture;
    // The user settings come back into use before the write, so that they are not left aside in
    // it.
    FBase->RetablirParametresUtilisateurs();
    FBase->Base()->EcrireBase(nullptr, nullptr, nullptr, ecriture);
    if (ecriture) erreur = NouvelleErreur(FormaterMessage(MsgFusionEcritureImpossible, {ecriture->GetMessage()}));
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(e.what());
  }
  RemettreRangCourant();
  if (!erreur) {
    // The file must be closed before it changes hands. FCree is still true at this point, so a
    // refused change leads Abandonner to delete the file.
    FBase.reset();
    if (ChangerPourCopie(AFenetres, FCopie, FServi)) {
      // The hidden file is the served base's to load now.
      FCree = false;
      return nullptr;
    }
    erreur = NouvelleErreur(AMsgRefus);
  }
  Abandonner();
  return erreur;
}

IPtr<IErreur> ConvertirBaseSurCopie(TNetBase& ABaseServie, const std::string& AFichierAncien,
                                    const TFicheGrilleModale& AFiche, TypeParametreZYVFusion& AOptions,
                                    const TypeFenetresFusion& AFenetres) {
  std::error_code code;
  if (!fs::is_regular_file(AFichierAncien, code))
    return NouvelleErreur(FormaterMessage(MsgConversionFichierInexistant, {AFichierAncien}));
  const std::string servi = ABaseServie.GetNomBase();
  const std::string copieSource = NomCopieSourceConversion(servi);
  TTachesAutoRetenues retenue;
  IPtr<IErreur> erreur;
  // Declared outside the block so that it outlives the source and reaches Servir; on any earlier
  // return its destructor deletes the new base.
  TNouvelleBaseSurCopie dest(servi);
  {
    TBaseOuverteFusion source;
    try {
      // The served file is locked by the served base: its saved bytes are read through a copy.
      std::string fichierSource = AFichierAncien;
      // The paths are compared as files, so another spelling of the served path is recognised. If
      // the comparison fails, the result is false and the old file is opened directly.
      if (fs::equivalent(AFichierAncien, servi, code)) {
        ABaseServie.EcrireBase(nullptr, nullptr, nullptr, erreur);
        if (erreur) return erreur;
        fs::copy_file(servi, copieSource, fs::copy_options::overwrite_existing);
        fs::permissions(copieSource, fs::perms::owner_read | fs::perms::owner_write);
        fichierSource = copieSource;
      }
      erreur = source.Ouvrir(fichierSource, GOF_LectureSeule);
      if (!erreur) {
        // The old base is read whole: its file, or the served file's copy, is let go at once.
        source.Base()->FermerFichiers();
        if (fichierSource == copieSource) fs::remove(copieSource, code);
        // The old base was read with its user settings; they are left aside only from here on,
        // whereas a merge leaves its source's aside from the reading.
        source.IgnorerParametresUtilisateurs();
      }
      TypeParametresGrilleNouvelleBase grille;
      int32_t debut = 0;
      // Fills grille and debut from the form's answers; false means cancelled, and no new base has
      // been created yet.
      if (!erreur && !ParametrerGrilleHoraire(true, debut, source.Base(), AFiche, grille))
        erreur = NouvelleErreur(MsgConversionAnnulee);
      if (!erreur) erreur = dest.Creer(grille);
      if (!erreur) {
        dest.IgnorerParametresUtilisateurs();
        // Must be set before Fusionner, which shifts the council sessions' offsets by this number
        // of sequences.
        AOptions.NbSequencesDebut = debut;
        UniqueObjet<TFusionBasesZYV> conversion(Creer<TFusionBasesZYV>(source.Base(), dest.Base()));
        // The new base's year is the old one's, a week shorter when it spans more than 363 days.
        const TParametresAnnee& annee = conversion->AnneeSrc();
        // The year has to be in place before Fusionner, because the council sessions' dates are
        // brought inside the destination's year.
        conversion->BaseZyvDest().FParametresAnnee->SetPremiereEtDerniereDate(
            annee.PremiereDate(), TConversionGrilles::DerniereDateConvertie(annee.PremiereDate(), annee.DerniereDate()),
            true);
        conversion->SetInformation(AFenetres.Information);
        conversion->SetSuiviEtapes(AFenetres.SuiviEtapes);
        TNetParametresFusion parametres(MF_Conversion, &AOptions);
        erreur = conversion->Fusionner(&parametres);
      }
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
    }
  }
  // Covers the paths where the copy was made but the opening failed; when there is no such file,
  // nothing happens.
  fs::remove(copieSource, code);
  if (erreur) return erreur;
  return dest.Servir(AFenetres, MsgConversionChangementRefuse);
}

}  // namespace nv
