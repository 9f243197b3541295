// The merge of a base file into the served base, run on a copy so that the served base never holds half
// a merge (`FusionnerBaseSurCopie`). The served base is saved and its file copied beside it under a
// hidden temporary name (`NomCopieFusion`), the copy and the source opened in free ranks of the list of
// open bases (with the list's instantiator, as any base); the product's run merges the source into the
// copy. Only a run that answers nil without an exception writes the copy whole and makes it the served
// base through the change of the served base (`IChangementBaseServeur`, app/programme_serveur.h); a
// refused source, a run that stops, a failed pass, an exception or a write that fails delete the copy and
// leave the served base and its file as they were, the error answered. The source is read with its users'
// settings left aside (`ebIgnorerParametresUtilisateurs`) and closed unsaved.
// The server's automatic tasks are held for the run (`IRetenueTachesAutoServeur`, when registered) and
// released on every way out.
//
// The conversion of an old base to another grid on a copy (`ConvertirBaseSurCopie`): the old base opened
// in a free rank (a copy of it when it is the served base's own file, whose lock refuses a second
// opening) and held in memory alone, its file (or that copy, then deleted) let go before the grid is
// asked, the grid chosen through the form over its grid, the new blank base of that grid created
// under a hidden name beside the served base (`NomCopieConversion`) with the old base's school year,
// the product's conversion run into it, both bases' users' settings left aside for the run (the new
// base's given back before it is written), and the new base made the served one as a merge's copy is. A
// cancelled form, a refused file, a failed run or write save nothing: the hidden files are deleted and
// the served base and its file are as they were.
//
// A new blank base of a grid on the conversion's hidden name beside the served base
// (`TNouvelleBaseSurCopie`, the conversion's destination and an STS-Web build's base): opened in a free
// rank, the business code may work on it as the current base (`RendreCourante`) while the served base
// stays as it is; once whole it is written, closed and made the served base as a merge's copy is
// (`Servir`). Left unserved (a cancel, a failure, its holder's end) it is closed, its hidden file deleted
// and the former current rank put back: the served base and its file are as they were.
//
// Every hidden file of a run (`SuffixesCopiesCachees`, app/programme_serveur.h) is written whole before it is used and
// is deleted by the next start of the server on that base (serveur/base_programme.h): a left-over one is never read.
//
// Threads: the main thread, one merge or conversion at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/resultat.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "exchange/merge/fusion_produit.h"

namespace nv {

class TBaseOuverteFusion;
class TNetBase;

inline constexpr const char* MsgFusionFichierInexistant = "Le fichier source de la fusion n'existe pas : %s";
inline constexpr const char* MsgFusionPrevisionnel = "WinFusionImpossibleAvecPrevisionnel";
inline constexpr const char* MsgFusionAucunRangLibre = "Aucun rang de base libre pour la fusion";
inline constexpr const char* MsgFusionOuvertureImpossible = "Ouverture impossible pour la fusion de %s : %s";
inline constexpr const char* MsgFusionEcritureImpossible = "Ecriture impossible de la base fusionnée : %s";
// The steps of the command around the run, as the run's steps are told: the served base saved, its file
// copied, the copy and the source opened, the copy written whole and synced, and both closed.
inline constexpr const char* EtapeEnregistrementServieFusion = "enregistrement de la base servie";
inline constexpr const char* EtapeCopieFichierFusion = "copie du fichier servi";
inline constexpr const char* EtapeOuvertureCopieFusion = "ouverture de la copie";
inline constexpr const char* EtapeOuvertureSourceFusion = "ouverture de la source";
inline constexpr const char* EtapeEcritureFusion = "ecriture de la copie";
inline constexpr const char* EtapeFermetureFusion = "fermeture des bases";
inline constexpr const char* MsgFusionChangementRefuse = "La base fusionnée n'a pu devenir la base servie";
inline constexpr const char* MsgConversionFichierInexistant = "La base à convertir n'existe pas : %s";
inline constexpr const char* MsgConversionAnnulee = "Conversion annulée : aucune grille choisie, rien n'est enregistré";
inline constexpr const char* MsgConversionCreationImpossible = "La base convertie n'a pas pu être créée : %s";
inline constexpr const char* MsgConversionChangementRefuse = "La base convertie n'a pu devenir la base servie";

// The windows of the run: the options (nil: the record's choices stand) and what the user is told; the
// report made before the merge pass and what follows a run that answered nil, both bases still open and
// the copy not yet written (the report counted again, the destination's displays refreshed); and the
// change of the served base to the written copy (nil: the registered `IChangementBaseServeur`), false
// when refused.
struct TypeFenetresFusion {
  TFusionBasesZYV::TChoixOptions ChoixOptions;
  TCustomFusionBasesZYV::TInformation Information = nullptr;
  TFusionBasesZYV::TCreationRapport CreationRapport;
  std::function<void(TFusionBasesZYV& AFusion)> ApresFusion;
  std::function<bool(const std::string& ACopie, const std::string& AFichierServi)> Changement;
  // The run's steps (TFusionBases::SetSuiviEtapes), and the command's own around it (above).
  TFusionBases::TSuiviEtapes SuiviEtapes;
};

// The hidden copy of a base file in its folder: ".<name>.fusion~".
std::string NomCopieFusion(const std::string& AFichierServi);

// The hidden new base of a conversion or a build: ".<name>.conversion~"; the hidden copy of the old base
// when it is the served file: ".<name>.source~".
std::string NomCopieConversion(const std::string& AFichierServi);
std::string NomCopieSourceConversion(const std::string& AFichierServi);

// A forecast-structure file (".str.zyv" in any case), which a merge refuses.
bool EstFichierStructurePrevisionnel(const std::string& AFichier);

// Nil when the served base is now the merged copy; otherwise the error, the served base and its file
// unchanged and the copy gone.
IPtr<IErreur> FusionnerBaseSurCopie(TNetBase& ABaseServie, const std::string& AFichierSource,
                                    TypeParametreZYVFusion& AOptions, const TypeFenetresFusion& AFenetres = {});

class TNouvelleBaseSurCopie {
 public:
  explicit TNouvelleBaseSurCopie(const std::string& AFichierServi);
  ~TNouvelleBaseSurCopie();
  TNouvelleBaseSurCopie(const TNouvelleBaseSurCopie&) = delete;
  TNouvelleBaseSurCopie& operator=(const TNouvelleBaseSurCopie&) = delete;

  // Nil when the blank base of that grid is created and written in the hidden file (a former one of
  // this holder dropped first); else the error, nothing left.
  IPtr<IErreur> Creer(const TypeParametresGrilleNouvelleBase& AGrille);
  // The new base; nil before Creer succeeded and once served or dropped.
  TNetBase* Base() const;
  const std::string& Fichier() const { return FCopie; }
  // The new base made the current one until it is served or dropped.
  void RendreCourante();
  // Its users' settings neither read nor written until it is written.
  void IgnorerParametresUtilisateurs();
  // Nil when written whole, closed and made the served base (AMsgRefus when the change is refused, or
  // without a base); else the error, the new base dropped.
  IPtr<IErreur> Servir(const TypeFenetresFusion& AFenetres, const char* AMsgRefus);
  // The new base closed unsaved, its hidden file deleted, the former current rank put back.
  void Abandonner();

 private:
  void RemettreRangCourant();

  std::string FServi, FCopie;
  std::unique_ptr<TBaseOuverteFusion> FBase;
  bool FCree = false, FCourante = false;
  uint32_t FRangPrecedent = 0;
};

// Nil when the served base is now the old base AFichierAncien converted to the grid the form chose
// (AFiche over the old base's grid, as the grid form in conversion; false: cancelled); otherwise the
// error, the served base and its file unchanged and no hidden file left. AOptions' NbSequencesDebut is
// the form's count of sequences added at the start.
IPtr<IErreur> ConvertirBaseSurCopie(TNetBase& ABaseServie, const std::string& AFichierAncien,
                                    const TFicheGrilleModale& AFiche, TypeParametreZYVFusion& AOptions,
                                    const TypeFenetresFusion& AFenetres = {});

}  // namespace nv
