// The files of the frame of the timetable (declarations_export.h): the establishments of the base, one
// record of constants (grid, school year, half-board, version of the application, date of the export)
// and one record per place of the day with its time labels and its sequence's label.
#include <string>

#include "core/extensions.h"
#include "core/type_version.h"
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_libelle.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/table_zyv_conseils.h"

namespace nv {

namespace export_cadre {

constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE;
using B = TBaseXiZYV;

// The establishment record, its address and its telephones of a base establishment.
struct TExtrasEtablissement {
  TypeEtablissement Etablissement;
  TypeInfosAdresse Adresse;
  TypeInfosTelephoneEtablissement Telephones;
};

TExtrasEtablissement ExtrasEtablissement(const TypeEtablissementBase& ABase, uint32_t, B& b) {
  TExtrasEtablissement e;
  if (!b.FEtablissement) return e;
  if (ABase.NumeroEtablissement == 0 || !b.FEtablissement->TryGet(ABase.NumeroEtablissement, e.Etablissement)) {
    e.Etablissement = TypeEtablissement{};
    b.FEtablissement->InitialiserArticle(e.Etablissement);
  }
  if (b.FRequetesEtablissement && ABase.NumeroEtablissement != 0) {
    e.Adresse = b.FRequetesEtablissement->InfosAdresse(ABase.NumeroEtablissement);
    e.Telephones = b.FRequetesEtablissement->InfosTelephone(ABase.NumeroEtablissement);
  }
  return e;
}

const TDeclarationFichierExport* FichierEtablissement() {
  using A = TypeEtablissementBase;
  using E = TExtrasEtablissement;
  static TFichierTableExport<TXiEtablissementBase, E> f(
      "ZYV_ETAB.DBF", [](B& b) { return b.FEtablissementBase; },
      [](TXiEtablissementBase& t) -> TIndexXi* { return t.FIndexParRangEtablissement; },
      [](B&, uint32_t n) { return n == ContexteExportDBase().EtablissementExporte; });
  f.Extras(ExtrasEtablissement);
  f("NOM", C, 255, "Nom de l'établissement", [](const A&, const E& e, B&) { return ValeurTexte(e.Etablissement.Nom); })(
      "ADR", C, 255, "Adresse de l'établissement", [](const A&, const E& e, B&) {
        return ValeurTexte(e.Adresse.Adresse1);
      })("GENRE", N, 10, "Genre de l'établissement", [](const A&, const E& e, B& b) {
    return ValeurNombre(IdentDeGenreEtablissement(b, e.Etablissement.NumeroGenreEtablissement));
  })("NUM", C, 8, "Numéro RNE de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Etablissement.NumeroRNE);
  })("CP", C, 5, "Code postal de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.CodePostal);
  })("VILLE", C, 30, "Ville de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.Ville);
  })("ACA", C, 30, "Academie de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Etablissement.Academie);
  })("DEP", C, 40, "Département de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Adresse.CodeDepartement);
  })("SEC", C, 20, "Téléphone secrétariat de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Telephones.TelSecretariat);
  })("DRV", C, 20, "Téléphone scolarité de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Telephones.TelScolarite);
  })("FAX", C, 20, "Fax de l'établissement", [](const A&, const E& e, B&) {
    return ValeurTexte(e.Telephones.Fax);
  })("NOHEBERG", C, 12, "Numéro d'hébergement de l'établissement", [](const A& a, const E&, B&) {
    return ValeurTexte(a.NumeroHebergement);
  });
  return &f;
}

// The working-day flag of a day of the week in the system numbering (1 Sunday ... 7 Saturday).
TValeurChampExport JourOuvre(const TParametresGrille& AGrille, int32_t AJourSysteme) {
  const int32_t jour = AGrille.JourSemaineSystemeEnJourHebdo(AJourSysteme);
  const TypeJoursOuvres& ouvres = AGrille.JoursOuvres();
  return ValeurBooleen(jour >= 0 && static_cast<size_t>(jour) < ouvres.size() && ouvres[static_cast<size_t>(jour)]);
}

const TDeclarationFichierExport* FichierConstante() {
  static TFichierActionsExport f("ZYV_CONSTANTE.DBF", TypeMotifFichierExport::ArticleUnique);
  f.Champ("PREJOURSEM", N, 1, "Premier jour de la semaine de la grille")
      .Champ("PREMDATE", D, 8, "Date de début de l'année Scolaire")
      .Champ("DERDATE", D, 8, "Date de fin de l'année Scolaire")
      .Champ("LUNDI", N, 1, "Lundi jours ouvrés de la grille")
      .Champ("MARDI", N, 1, "Mardi jours ouvrés de la grille")
      .Champ("MERCREDI", N, 1, "Mercredi jours ouvrés de la grille")
      .Champ("JEUDI", N, 1, "Jeudi jours ouvrés de la grille")
      .Champ("VENDREDI", N, 1, "Vendredi jours ouvrés de la grille")
      .Champ("SAMEDI", N, 1, "Samedi jours ouvrés de la grille")
      .Champ("DIMANCHE", N, 1, "Dimanche jours ouvrés de la grille")
      .Champ("DEBPENSION", N, 2, "Début de la demi-Pension sur la grille")
      .Champ("FINPENSION", N, 2, "Fin de la demi-Pension sur la grille")
      .Champ("PLACEPARJ", N, 6, "Nombre de place par jour sur la grille")
      .Champ("PLACEPARH", N, 6, "Nombre de place par séquence sur la grille")
      .Champ("DUREESEQ", N, 6, "Durée d'une séquence sur la grille")
      .Champ("DEBMNPENSI", N, 5, "Conversion en minute du début de la demi-Pension")
      .Champ("FINMNPENSI", N, 5, "Conversion en minute de la fin de la demi-Pension")
      .Champ("VERPROD", C, 255, "Nom de l'application produite lors de l'exportation")
      .Champ("VERVERS", N, 4, "Numéro de la version produite Lors de l'exportation")
      .Champ("VERSOUS", N, 4, "Numéro de la sous version produite Lors de l'exportation")
      .Champ("VERREAL", N, 4, "Numéro de release lors de l'exportation")
      .Champ("VERSSREA", N, 4, "Numéro de sous release lors de l'exportation")
      .Champ("IMPDATE", D, 8, "Date choisie pour l'exportation vers TAMBRIX")
      .Actions({},
               [](TFichierDBase& AFichier, B& b) {
                 TContexteExportDBase& contexte = ContexteExportDBase();
                 if (++contexte.CompteurArticleUnique > 1 || !b.FParametresGrille) return true;
                 const TParametresGrille& grille = *b.FParametresGrille;
                 const auto ecrire = [&AFichier](const char* ANom, const TValeurChampExport& AValeur) {
                   EcrireValeurExport(AFichier, ANom, AValeur);
                 };
                 ecrire("PREJOURSEM", ValeurNombre(grille.PremierJourSemaine()));
                 if (b.FParametresAnnee) {
                   ecrire("PREMDATE", ValeurDate(b.FParametresAnnee->PremiereDate()));
                   ecrire("DERDATE", ValeurDate(b.FParametresAnnee->DerniereDate()));
                 }
                 const char* jours[] = {"DIMANCHE", "LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI"};
                 for (int32_t j = 1; j <= 7; ++j) ecrire(jours[j - 1], JourOuvre(grille, j));
                 const TypeDemiPension& dp = grille.DemiPension();
                 ecrire("DEBPENSION", ValeurNombre(dp.FDebutDemiPension));
                 ecrire("FINPENSION", ValeurNombre(dp.FFinDemiPension));
                 ecrire("PLACEPARJ", ValeurNombre(grille.PlacesParJour()));
                 ecrire("PLACEPARH", ValeurNombre(grille.PlacesParSequence()));
                 ecrire("DUREESEQ", ValeurNombre(grille.DureeSequenceEnMinutes()));
                 ecrire("DEBMNPENSI", ValeurNombre(PlaceEnMinutes(b, dp.FDebutDemiPension)));
                 ecrire("FINMNPENSI", ValeurNombre(PlaceEnMinutes(b, dp.FFinDemiPension)));
                 TypeVersion version;
                 ViderVersion(version);
                 if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetVersion(version);
                 ecrire("VERPROD", ValeurTexte(NomApplicationEnString(version)));
                 ecrire("VERVERS", ValeurNombre(version.NoVersion));
                 ecrire("VERSOUS", ValeurNombre(version.NoSousVersion));
                 ecrire("VERREAL", ValeurNombre(version.NoRelease));
                 ecrire("VERSSREA", ValeurNombre(version.NoSousRelease));
                 ecrire("IMPDATE", ValeurDate(contexte.DateExport));
                 return false;
               },
               {});
  return &f;
}

const TDeclarationFichierExport* FichierLibelleHeure() {
  using P = TypePositionPlage;
  static TFichierActionsExport f("ZYV_LIBELLEHEURE.DBF", TypeMotifFichierExport::Actions);
  f.Champ("STRHEURDEB", C, 6, "Libellé de l'heure de début d'un cours")
      .Champ("HEUREDEB", D, 8, "Horaire de début d'un cours")
      .Champ("ECRANDEB", N, 1, "Horaire de début d'un cours affiché à l'écran")
      .Champ("IMPRDEB", N, 1, "Horaire de début d'un cours imprimé sur les emplois du temps")
      .Champ("STRHEURFIN", C, 6, "Libellé de l'heure de fin d'un cours")
      .Champ("HEUREFIN", D, 8, "Horaire de fin d'un cours")
      .Champ("ECRANFIN", N, 1, "Horaire de fin d'un cours affiché à l'écran")
      .Champ("IMPRFIN", N, 1, "Horaire de fin d'un cours imprimé sur l'emplois du temps")
      .Champ("NOMSEQ", C, 6, "Nom donné à la séquence affiché dans la grille")
      .Champ("ECRANSEQ", N, 1, "Nom de la séquence affiché à l'écran")
      .Champ("IMPRSEQ", N, 1, "Nom de la séquence imprimé sur l'emplois du temps")
      .Champ("AFFICHSEQ", N, 1, "Coche d'affichage de la séquence")
      .Actions(
          [](TFichierDBase&, B&) {
            ContexteExportDBase().RangLibelleHeure = 0;
            return false;
          },
          [](TFichierDBase& AFichier, B& b) {
            uint32_t& i = ContexteExportDBase().RangLibelleHeure;
            if (!b.FParametresGrille || !b.FParametresLibelle || i >= b.FParametresGrille->PlacesParJour()) return true;
            const TParametresLibelle& libelles = *b.FParametresLibelle;
            const auto ecrire = [&AFichier](const char* ANom, const TValeurChampExport& AValeur) {
              EcrireValeurExport(AFichier, ANom, AValeur);
            };
            const auto position = [&](P APosition, const char* ATexte, const char* AHeure, const char* AEcran,
                                      const char* AImpr) {
              ecrire(ATexte, ValeurTexte(libelles.StrHeureLibelle(APosition, i)));
              ecrire(AHeure, ValeurDate(libelles.HeureLibelle(APosition, i)));
              ecrire(AEcran, ValeurBooleen(libelles.AffichageHeureLibelle(APosition, i, TypeSortie::Ecran)));
              ecrire(AImpr, ValeurBooleen(libelles.AffichageHeureLibelle(APosition, i, TypeSortie::Imprimante)));
            };
            position(P::H_Debut, "STRHEURDEB", "HEUREDEB", "ECRANDEB", "IMPRDEB");
            position(P::H_Fin, "STRHEURFIN", "HEUREFIN", "ECRANFIN", "IMPRFIN");
            if (i < b.FParametresGrille->SequencesParJour()) {
              ecrire("NOMSEQ", ValeurTexte(libelles.StrSequence(i)));
              ecrire("ECRANSEQ", ValeurBooleen(libelles.AffichageSequence(i, TypeSortie::Ecran)));
              ecrire("IMPRSEQ", ValeurBooleen(libelles.AffichageSequence(i, TypeSortie::Imprimante)));
            } else {
              ecrire("NOMSEQ", ValeurTexte(" "));
              ecrire("ECRANSEQ", ValeurNombre(0));
              ecrire("IMPRSEQ", ValeurNombre(0));
            }
            const bool affiche = b.FParametresConfiguration && b.FParametresConfiguration->AfficherSequences();
            ecrire("AFFICHSEQ", ValeurBooleen(affiche));
            ++i;
            return false;
          },
          {});
  return &f;
}

TDeclarationsExport Construire() { return {FichierConstante(), FichierEtablissement(), FichierLibelleHeure()}; }

}  // namespace export_cadre

const TDeclarationsExport& DeclarationsFichiersCadre() {
  static const TDeclarationsExport declarations = export_cadre::Construire();
  return declarations;
}

}  // namespace nv
