// The files of the pupils and their families (declarations_export.h): the links of pupils and their
// responsibles, the responsibles with their contact details (a password field no password reaches), the
// pupils with their contact details, their groups in as many `IG` fields as the pupil of most groups
// needs (20 at least) and their current and previous years, the subjects of each pupil, and the two
// regime tables. Under the establishment filter a pupil is exported when his last class belongs to the
// exported establishment or when he has no class; the rows of the pupils not exported are left out.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/domain/eleves_responsables.h"
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/params/requetes_eleves.h"
#include "model/params/requetes_visu_drv.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

namespace export_eleves {

// Short names that keep the long declaration chains readable. Each field call gives a name, one of
// these three types, a width, a label and a getter. The getter receives the record, its extras and
// the base, and returns the value to write. X stands in the extras position for tables whose
// fields need nothing beyond their own record.
constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE;
using X = TSansExtrasExport;
using B = TBaseXiZYV;

// The pupil belongs to the export: his last class is of the exported establishment, or he has none.
bool EleveExporte(B& ABase, uint32_t AEleve) {
  // The three tables are tested before anything is looked up, and a base lacking one of them makes
  // the answer false: the filter then drops every pupil instead of letting them all through. The
  // establishment is read from the export context at each call, so declarations that live for the
  // whole program still follow the context of the current export. The files of links, pupils and
  // subjects all decide through this function.
  return ABase.FEleve && ABase.FRelationRessourceEleve && ABase.FClasse &&
         DerniereClasseEleveDansEtablissement(ABase, AEleve, ContexteExportDBase().EtablissementExporte, true);
}

// The declaration `f` is built on the first call only, but the chain of field calls below runs
// each time the function is entered. The function therefore counts on being called once, which the
// static list at the end of the file ensures. The same holds for the other functions here that
// fill a static `f`.
const TDeclarationFichierExport* FichierResponsablesEleve() {
  using A = TypeResponsablesEleve;
  // Rows are walked through the creation index. The last argument is the filter: it fetches link
  // number `n` and judges it by the pupil it names, so a link leaves the file together with its
  // pupil.
  static TFichierTableExport<TXiResponsablesEleve> f(
      "ZYV_RESPONSABLESELEVE.DBF", [](B& b) { return b.FResponsablesEleve; }, IndexCreationExport<TXiResponsablesEleve>,
      [](B& b, uint32_t n) { return EleveExporte(b, b.FResponsablesEleve->Get(n).NumeroEleve); });
  // Makes a getter from a pointer to the field that holds the link number, so the first and second
  // links share one piece of code. The pointer is captured by value because the getter is kept in
  // the static `f` and is used long after this function has returned.
  const auto lien = [](uint32_t A::*ALien) {
    return [ALien](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FLienParente, a.*ALien)); };
  };
  // Same construction as `lien`, resolved against the table of responsibles. The stored number is
  // not written as it stands: it goes through `IdentDe` with the table it refers to.
  const auto responsable = [](uint32_t A::*AResponsable) {
    return
        [AResponsable](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FResponsable, a.*AResponsable)); };
  };
  // Each call returns the declaration, which is what lets the next parenthesis add another field.
  // A field inserted in the chain must keep that closing and reopening pair intact.
  f("IDENT", N, 10, "Identifiant du responsable de l'élève",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "NEREGEP", N, 10, "Identifiant GEP du responsable de l'élève",
      [](const A& a, const X&, B&) { return ValeurNombre(a.NumeroEREGEP); })(
      "R1CONVOC", N, 1, "Premier responsable de l'élève convoquer",
      [](const A& a, const X&, B&) { return ValeurBooleen(a.Responsable1Convoque); })(
      "INFOELE1", N, 1, "Destinataire de l'information du premier élève du responsable de l'élève",
      [](const A& a, const X&, B&) { return ValeurBooleen(a.DestinataireInfosEleve1); })(
      "IRESP1", N, 10, "Premier responsable de l'élève", responsable(&A::NumeroResponsable1))(
      "ILIEN1", N, 10, "Premier lien de parenté du responsable de l'élève", lien(&A::NumeroLienParente1))(
      "R2CONVOC", N, 1, "Deuxième responsable de l'élève convoquer",
      [](const A& a, const X&, B&) { return ValeurBooleen(a.Responsable2Convoque); })(
      "INFOELE2", N, 1, "Destinataire de l'information du deuxième élève du responsable de l'élève",
      [](const A& a, const X&, B&) { return ValeurBooleen(a.DestinataireInfosEleve2); })(
      "IRESP2", N, 10, "Deuxième responsable de l'élève", responsable(&A::NumeroResponsable2))(
      "ILIEN2", N, 10, "Deuxième lien de Parenté du responsable de l'élève", lien(&A::NumeroLienParente2))(
      "IELEVE", N, 10, "Numéro de l'élève du responsable de l'élève", [](const A& a, const X&, B& b) {
        return ValeurNombre(IdentDe(b.FEleve, a.NumeroEleve));
      })("RENCSEP", N, 1, "Rencontres séparées du responsable de l'élève", [](const A& a, const X&, B&) {
    return ValeurBooleen(a.RencontresSeparees);
  });
  // The caller receives a plain pointer to a function static: it stays valid until the program
  // ends and must not be deleted.
  return &f;
}

// A getter of the contact details read before the record's fields.
template <class TArticle>
auto Adresse(TValeurChampExport (*ALecteur)(const TypeCoordonnees&)) {
  // The reader is a plain function pointer, so only lambdas without captures can be passed. The
  // wrapper gives it the signature expected of a getter and ignores the record and the base. A
  // field that needs the base, such as the town or the country, is written out in full instead.
  return [ALecteur](const TArticle&, const TypeCoordonnees& c, B&) { return ALecteur(c); };
}

// Unlike the links, the pupils and the subjects, this declaration is given no filter, so a
// responsible is not tested against the exported establishment through his pupils.
const TDeclarationFichierExport* FichierResponsable() {
  using A = TypeResponsable;
  using E = TypeCoordonnees;
  static TFichierTableExport<TXiResponsable, E> f(
      "ZYV_RESPONSABLE.DBF", [](B& b) { return b.FResponsable; }, IndexIdentExport<TXiResponsable>);
  // Contact details are not part of the responsible's article. They are fetched by record number
  // `n`, and the result reaches the getters as their second argument.
  f.Extras([](const A&, uint32_t n, B& b) { return b.FResponsable->GetCoordonnees(n); });
  // Fixes the record type once, so that each address field below only has to supply its reader.
  const auto adresse = [](TValeurChampExport (*ALecteur)(const E&)) { return Adresse<A>(ALecteur); };
  // Shared by columns that stay in the file's layout but carry no information: they hold 0 for
  // every responsible.
  const auto zero = [](const A&, const E&, B&) { return ValeurNombre(0); };
  f("IDENT", N, 10, "Identifiant du responsable", [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "ICIVILIT", N, 10, "Civilité du responsable",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeCivilite(b, a.NumeroCivilite)); })(
      "NOM", C, 25, "Nom du responsable", [](const A& a, const E&, B&) { return ValeurTexte(a.Nom); })(
      "PRENOMS", C, 25, "Prénom du responsable", [](const A& a, const E&, B&) { return ValeurTexte(a.Prenoms); })(
      "IDPRV", N, 10, "Identifiant Sconet", [](const A& a, const E&, B&) { return ValeurNombre(a.IdentSconet); })(
      "ADRESSE1", C, 32, "Adresse ligne 1 du responsable", adresse([](const E& c) { return ValeurTexte(c.Adresse1); }))(
      "ADRESSE2", C, 32, "Adresse ligne 2 du responsable", adresse([](const E& c) { return ValeurTexte(c.Adresse2); }))(
      "ADRESSE3", C, 32, "Adresse ligne 3 du responsable", adresse([](const E& c) { return ValeurTexte(c.Adresse3); }))(
      "ADRESSE4", C, 32, "Adresse ligne 4 du responsable", adresse([](const E& c) { return ValeurTexte(c.Adresse4); }))(
      "CODEPOST", C, 5, "Code postal du responsable", adresse([](const E& c) { return ValeurTexte(c.CodePostal); }))(
      "IVILLE", N, 10, "Ville du responsable",
      [](const A&, const E& c, B& b) { return ValeurNombre(IdentDeVille(b, c.NumeroVille)); })(
      "IDEPT", N, 10, "Département du responsable",
      [](const A&, const E& c, B& b) { return ValeurNombre(IdentDeDepartement(b, c.NumeroDepartement)); })(
      "IPAYS", N, 10, "Pays du Responsable",
      [](const A&, const E& c, B& b) { return ValeurNombre(IdentDePays(b, c.NumeroPays)); })(
      "EMAIL", C, 50, "Adresse mail du responsable", adresse([](const E& c) { return ValeurTexte(c.EMail); }))(
      "EMAILAUT", N, 1, "Autorisation d'envoi de mail au responsable", adresse([](const E& c) {
        return ValeurBooleen(c.EMailAutorise);
      }))("COURRIEAUT", N, 1, "Autorisation d'envoi de courrier au responsable", adresse([](const E& c) {
            return ValeurBooleen(c.CourrierPapierAutorise);
          }))("SITEINTER", C, 50, "Site internet du responsable", adresse([](const E& c) {
                return ValeurTexte(c.SiteInternet);
              }))("SEULRESP", N, 1, "Seul responsable du responsable", zero)(
      "DESTBULL", N, 1, "Inutilisé, laissé pour compatibilité avec anciens formats", zero)(
      "MOTPASSE", C, 56, "Mot de passe du responsable", [](const A&, const E&, B&) { return ValeurTexte({}); })(
      "TELEPHON", C, 20, "Numéro de téléphone fixe du responsable", adresse([](const E& c) {
        // For a responsible TELEPHON is the fixed line; the mobile goes to INDPORT and PORTABLE,
        // prefix and number apart. The pupils' file uses the same field name for the mobile
        // number.
        return ValeurTexte(c.TelephoneFixe);
      }))("INDPORT", C, 20, "Indicatif portable du responsable", adresse([](const E& c) {
            return ValeurTexte(c.TelephonePortable.Indicatif);
          }))("PORTABLE", C, 20, "Numéro de téléphone portable du responsable", adresse([](const E& c) {
                return ValeurTexte(c.TelephonePortable.Numero);
              }))("TELBUR", C, 20, "Numéro de téléphone de bureau du responsable",
                  adresse([](const E& c) { return ValeurTexte(c.AutreTelephone); }))(
      "SMSEnvoye", N, 1, "SMS envoyé du responsable", adresse([](const E& c) { return ValeurBooleen(c.SMSAutorise); }))(
      "SITUATION", N, 10, "Situation du responsable",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeSituation(b, a.NumeroSituation)); })(
      "PROFESSION", N, 10, "Profession du responsable",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeProfession(b, a.NumeroProfession)); })(
      "NBENFCH", N, 10, "Nombres d'enfants à charge du responsable",
      [](const A& a, const E&, B&) { return ValeurNombre(a.NbEnfantsACharge); })(
      "NBENF2D", N, 10, "Nombres d'enfants scolarisé dans le second degrée du responsable",
      [](const A& a, const E&, B&) { return ValeurNombre(a.NbEnfantsSecondDegre); })(
      "DELEGUE", N, 1, "Responsable Délégué", [](const A& a, const E&, B&) { return ValeurBooleen(a.EstDelegue); })(
      "ADRPRIVEE", N, 1, "Adresse privé du responsable", adresse([](const E& c) {
        return ValeurBooleen(c.AdressePrivee);
      }))("IAUTH", N, 10, "Authentifiant du responsable", [](const A& a, const E&, B& b) {
    // The three authentication fields differ only in the number they start from; all are resolved
    // by the same function.
    return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiant));
  })("IAUTHENT", N, 10, "AuthentifiantENT du responsable", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiantENT));
  })("IAUTHCAS", N, 10, "AuthentifiantCAS du responsable", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiantCAS));
  })("INFOGENE", N, 1, "Destinataire des informations général du responsable", [](const A& a, const E&, B&) {
    return ValeurBooleen(a.DestinataireInfosGenerales);
  });
  return &f;
}

// What a pupil's record reads beyond his article: his contact details, his groups and his last class.
struct TExtrasEleve {
  // Filled once per pupil by the function given to `Extras` in `DeclarationEleves`, then read by
  // the getters.
  TypeCoordonnees Adresse{};
  // Position matters: the entry at index 0 feeds IG1, the next one IG2, and so on. Empty when the
  // base has no pupil requests.
  TCardinalDynArray Groupes;
  // 0 means no class, and ICLASSE is then left without a value.
  uint32_t Classe = 0;
};

// The first five characters read as a whole number; 0 when they are not one.
int64_t NumeroDansEtablissement(const std::string& ATexte) {
  // Only the first five characters count, so "1234567" gives 12345 and "12345A" also gives 12345,
  // the letter being cut off before the test. The result never exceeds 99999, which fits the six
  // positions of NETAB.
  const std::string debut = ATexte.substr(0, 5);
  // Refuses anything but digits: "12A", " 123" and an empty text all give 0. Without this test
  // `std::stoll` would throw on a text with no number and would read "12A" as 12.
  if (debut.empty() || debut.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoll(debut);
}

// The name of the country; empty when it does not exist.
std::string NomPays(B& ABase, uint32_t ANumero) {
  TypePays pays;
  // The order of the tests matters: the table must exist before it is queried, and `pays` is read
  // only after `TryGet` has succeeded. Number 0 is treated as no country and is not looked up.
  return ABase.FPays && ANumero != 0 && ABase.FPays->TryGet(ANumero, pays) ? pays.Nom.VersChaine() : std::string();
}

// The groups of the pupil of most groups, at least 20.
uint32_t NombreColonnesGroupes(B& ABase) {
  // Stays 0 when the base lacks the pupils or their requests, and the minimum of 20 columns then
  // applies.
  size_t plus = 0;
  if (ABase.FEleve && ABase.FRequetesEleves) {
    // Every pupil of the index is counted, without the establishment filter, so a pupil who is not
    // exported can still widen the file. This costs one groups request per pupil before the first
    // record is written.
    TypeIter<TypeEleve> iter = ABase.FEleve->FIndexCreation->FromStart();
    while (iter.Suivant())
      plus = std::max(plus, ABase.FRequetesEleves->NumerosGroupesDeLEleveNumero(iter.Numero()).size());
  }
  // A largest count of 7 gives 20 columns and one of 23 gives 23. The upper bound keeps the names
  // within the ten characters a dBase field name may have: "IG" followed by the eight digits of
  // 99999999 is exactly ten.
  return static_cast<uint32_t>(std::min<size_t>(std::max<size_t>(plus, 20), 99999999));
}

using TFichierEleves = TFichierTableExport<TXiEleve, TExtrasEleve>;

// The fields after the groups: contact, leaving, and those of the two school years.
void ChampsApresGroupes(TFichierEleves& d) {
  using A = TypeEleve;
  using E = TExtrasEleve;
  using G = TypeGenreAnnee;
  // The pupil's contact details are one member of his extras, not the extras themselves as for the
  // responsibles, hence this wrapper in place of the shared `Adresse` template.
  const auto adresse = [](TValeurChampExport (*ALecteur)(const TypeCoordonnees&)) {
    return [ALecteur](const A&, const E& e, B&) { return ALecteur(e.Adresse); };
  };
  d("TELEPHON", C, 20, "Téléphone de l'élève", adresse([](const TypeCoordonnees& c) {
      // The pupil's mobile number alone; its prefix is not written in this file.
      return ValeurTexte(c.TelephonePortable.Numero);
    }))("SMSEnvoye", N, 1, "SMS envoyé de l'élève", adresse([](const TypeCoordonnees& c) {
          // Despite its name and label, the field carries the authorisation to send text messages,
          // not the fact that one was sent.
          return ValeurBooleen(c.SMSAutorise);
        }))("AUTEMAIL", N, 1, "Autorisation d'envoi de mail de l'élève", adresse([](const TypeCoordonnees& c) {
              return ValeurBooleen(c.EMailAutorise);
            }))("AUTCOURRIE", N, 1, "Autorisation d'envoi de courrier de l'élève",
                adresse([](const TypeCoordonnees& c) { return ValeurBooleen(c.CourrierPapierAutorise); }))(
      "DATESORT", D, 8, "Date de sortie de l'élève", [](const A& a, const E&, B&) {
        return ValeurDate(a.DateSortieEtablissement);
      })("MOTIFSORTI", N, 10, "Motif de sortie de l'élève", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDe(b.FMotifDeSortie, a.NumeroMotifDeSortie));
  })("PROVENANCE", N, 10, "Provenance de l'élève", [](const A& a, const E&, B& b) {
    return ValeurNombre(IdentDe(b.FProvenance, a.NumeroProvenance));
  })("ADHTRANS", N, 1, "Adhésion au moyen de transport de l'élève", [](const A& a, const E&, B&) {
    return ValeurBooleen(a.AdhesionTransport);
  })("DELEGUE", N, 1, "Elève Délégué", [](const A& a, const E&, B&) { return ValeurBooleen(a.EstDelegue); });
  // Adds the same eight fields for the current year, then for the previous one, sixteen in all.
  // The suffix is the numeric value of the enumerator, so renumbering `TypeGenreAnnee` would
  // rename the columns. The longest stem, REGSORT, has seven characters: with the underscore it
  // leaves room for two digits within dBase's ten.
  for (G annee : {G::IA_EnCours, G::IA_Precedente}) {
    const std::string s = "_" + std::to_string(static_cast<int>(annee));
    // The year is captured by value, and `info` is itself copied into each getter, because the
    // getters outlive this turn of the loop. The explicit return type makes it hand back a
    // reference; without it, each field read would copy the whole year record.
    const auto info = [annee](const A& a) -> const TypeInfoAnnee& { return a.InfosAnnees[annee]; };
    d("IMEF" + s, N, 10, "Identifaint du MEF", [info](const A& a, const E&, B& b) {
      return ValeurNombre(IdentDe(b.FMEF, info(a).NumeroMEF));
    })("RED" + s, N, 1, "Elève Redoublant", [info](const A& a, const E&, B&) {
      return ValeurBooleen(info(a).Redoublant);
    })("REGIME" + s, N, 10, "Régime de l'élève", [info](const A& a, const E&, B& b) {
      return ValeurNombre(IdentDe(b.FRegimeEleve, info(a).NumeroRegimeEleve));
    })("REGSORT" + s, N, 10, "Régime de Sortie d'un élève", [info](const A& a, const E&, B& b) {
      return ValeurNombre(IdentDe(b.FRegimeSortie, info(a).NumeroRegimeSortie));
    })("STATUT" + s, N, 10, "Statut de l'élève", [info](const A& a, const E&, B& b) {
      return ValeurNombre(IdentDe(b.FStatutEleve, info(a).NumeroStatutEleve));
    })("DEBSCO" + s, D, 8, "Début scolarité de l'élève", [info](const A& a, const E&, B&) {
      return ValeurDate(info(a).DateDebutScolarite);
    })("FINSCO" + s, D, 8, "Fin de scolarité de l'élève", [info](const A& a, const E&, B&) {
      return ValeurDate(info(a).DateFinScolarite);
    })("CLASSE" + s, C, 16, "Classe de l'élève", [info](const A& a, const E&, B&) {
      // The class name stored in the pupil's record for that year. ICLASSE is obtained
      // differently, from the relations between pupils and resources, so the two do not come from
      // the same data.
      return ValeurChaine(info(a).NomClasse);
    });
  }
}

// The declaration of the pupils' file with its group fields.
std::unique_ptr<TFichierEleves> DeclarationEleves(uint32_t AGroupes) {
  using A = TypeEleve;
  using E = TExtrasEleve;
  // A new object at each call, owned by the caller, because the number of group fields depends on
  // the base; the other files can keep a single static declaration. `EleveExporte` already has the
  // signature of a filter and is passed as it is.
  auto f = std::make_unique<TFichierEleves>(
      "ZYV_ELEVE.DBF", [](B& b) { return b.FEleve; }, IndexCreationExport<TXiEleve>, EleveExporte);
  // Gathers once per pupil what many fields share, so that the groups are not requested again for
  // each IG column. When a table is missing the defaults remain, an empty list and class 0, and
  // the getters turn them into fields without a value.
  f->Extras([](const A&, uint32_t n, B& b) {
    E e;
    e.Adresse = b.FEleve->GetCoordonnees(n);
    if (b.FRequetesEleves) e.Groupes = b.FRequetesEleves->NumerosGroupesDeLEleveNumero(n);
    if (b.FRelationRessourceEleve) e.Classe = b.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(n);
    return e;
  });
  // Takes a pointer to a member of whatever type, so text members of different types can share it.
  // The pointer is copied into the getter, which outlives this function.
  const auto texte = [](auto A::*AChamp) {
    return [AChamp](const A& a, const E&, B&) { return ValeurChaine(a.*AChamp); };
  };
  const auto adresse = [](TValeurChampExport (*ALecteur)(const TypeCoordonnees&)) {
    return [ALecteur](const A&, const E& e, B&) { return ALecteur(e.Adresse); };
  };
  TFichierEleves& d = *f;
  d("IDENT", N, 10, "Identifiant de l'élève", [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "NOM", C, 25, "Nom de l'élève", texte(&A::Nom))("PRENOM", C, 25, "Premier prénom de l'élève", texte(&A::Prenom))(
      "PRENOM2", C, 25, "Deuxième prénom de l'élève", texte(&A::Prenom2))(
      "PRENOM3", C, 25, "Troisième prénom de l'élève", texte(&A::Prenom3))("NNA", C, 16, "Numéro national de l'élève",
                                                                           texte(&A::NumeroNational))(
      "IDPRV", N, 10, "Identifiant temporaire de l'élève",
      [](const A& a, const E&, B&) { return ValeurNombre(a.IdPrv); })(
      "DATEN", D, 8, "Date de naissance de l'élève",
      [](const A& a, const E&, B&) { return ValeurDate(a.InfoNaissance.Date); })(
      "LIEUN", C, 36, "Lieu de naissance de l'élève",
      [](const A& a, const E&, B& b) {
        // The label combines the town and its department, so both tables are required; if either
        // is missing the field is empty text.
        if (!b.FVille || !b.FDepartement) return ValeurTexte({});
        return ValeurTexte(TRequetesVisuVille(b.FVille, b.FDepartement)
                               .StrLibelleVilleEtCodeDepartement(a.InfoNaissance.NumeroVilleNaissance));
      })("NAT", C, 30, "Nationalité de l'élève",
         [](const A& a, const E&, B& b) { return ValeurTexte(NomPays(b, a.InfoNaissance.NumeroPaysNat)); })(
      "PAYSNAI", C, 30, "Pays de naissance de l'élève",
      [](const A& a, const E&, B& b) { return ValeurTexte(NomPays(b, a.InfoNaissance.NumeroPaysNaissance)); })(
      "SEXE", N, 1, "Sexe de l'élève", [](const A& a, const E&, B&) { return ValeurBooleen(a.InfoNaissance.Sexe); })(
      "ADRESSE1", C, 32, "Adresse ligne 1 de l'élève", adresse([](const TypeCoordonnees& c) {
        return ValeurTexte(c.Adresse1);
      }))("ADRESSE2", C, 32, "Adresse ligne 2 de l'élève", adresse([](const TypeCoordonnees& c) {
            return ValeurTexte(c.Adresse2);
          }))("ADRESSE3", C, 32, "Adresse ligne 3 de l'élève", adresse([](const TypeCoordonnees& c) {
                return ValeurTexte(c.Adresse3);
              }))("ADRESSE4", C, 32, "Adresse ligne 4 de l'élève", adresse([](const TypeCoordonnees& c) {
                    return ValeurTexte(c.Adresse4);
                  }))("CODEPOST", C, 5, "Code postal de l'élève",
                      adresse([](const TypeCoordonnees& c) { return ValeurTexte(c.CodePostal); }))(
      "IVILLE", N, 10, "Ville de l'élève",
      [](const A&, const E& e, B& b) { return ValeurNombre(IdentDeVille(b, e.Adresse.NumeroVille)); })(
      "IPAYS", N, 10, "Pays de l'élève",
      [](const A&, const E& e, B& b) { return ValeurNombre(IdentDePays(b, e.Adresse.NumeroPays)); })(
      "DIV", C, 16, "Nom de la division GEP", texte(&A::NomDivisionGEP))(
      "NGEP", N, 6, "Inutilisé, laissé pour compatibilité avec anciens formats", [](const A&, const E&, B&) {
        // Constant 0: the column is kept for its place in the layout only.
        return ValeurNombre(0);
      })("NETAB", N, 6, "Numéro dans l'établissement de l'elève", [](const A& a, const E&, B&) {
    return ValeurNombre(NumeroDansEtablissement(a.NumeroDansEtablissement.VersChaine()));
  })("MAIL", C, 60, "Adresse mail de l'élève", adresse([](const TypeCoordonnees& c) {
       return ValeurTexte(c.EMail);
     }))("ICLASSE", N, 10, "Classe de l'élève", [](const A&, const E& e, B& b) {
    // Class 0 is caught before the lookup, so a pupil without a class gets no value at all rather
    // than a number.
    return e.Classe == 0 ? ValeurRien() : ValeurNombre(IdentDeClasse(b, e.Classe));
  });
  // The columns are numbered from 1 and the list from 0, hence `k - 1`. With 20 columns, a pupil
  // of 3 groups fills IG1 to IG3 and leaves IG4 to IG20 without a value. `k` is captured by value,
  // so each getter keeps its own column number after the loop has moved on.
  for (uint32_t k = 1; k <= AGroupes; ++k)
    d("IG" + std::to_string(k), N, 10, "Semaine de cours de l'élève", [k](const A&, const E& e, B& b) {
      // The bound is checked first because `Groupes` is as long as this pupil's own list, often
      // shorter than the number of columns.
      if (k > e.Groupes.size() || !b.FGroupe) return ValeurRien();
      TypeGroupe groupe;
      // A group number that is not found leaves its own column without a value; the following
      // groups are not shifted to fill the gap.
      return b.FGroupe->TryGet(e.Groupes[k - 1], groupe) ? ValeurNombre(groupe.Ident) : ValeurRien();
    });
  // Called after the loop so that these fields are declared behind the last group field, however
  // many there are.
  ChampsApresGroupes(d);
  return f;
}

// The pupils' file: its group fields counted on the base before it is defined.
class TFichierEleve : public TDeclarationFichierExport {
 public:
  // Gives the object a field list before any base is known, using the minimum of 20 group columns.
  // The fields are copied from a temporary declaration that is then destroyed. Since `Construire`
  // uses the same function, a field added to `DeclarationEleves` appears in both lists.
  TFichierEleve() : TDeclarationFichierExport("ZYV_ELEVE.DBF") {
    const std::unique_ptr<TFichierEleves> minimum = DeclarationEleves(20);
    for (const TChampExport& c : minimum->Champs()) AjouterChamp(c);
  }
  TypeMotifFichierExport Motif() const override { return TypeMotifFichierExport::ParcoursFiltre; }
  IPtr<IFluxImportExport> Construire(TBaseXiZYV& ABase) const override {
    // The count must come first, since it decides how many fields are declared. It is redone at
    // each construction, so it follows the base being exported.
    const uint32_t groupes = NombreColonnesGroupes(ABase);
    // Publishes the count in the shared export context, replacing that of an earlier construction.
    // The cast cannot overflow: the count is capped at 99999999, well below the 2147483647 an
    // `int32_t` can hold.
    ContexteExportDBase().NombreColonnesGroupes = static_cast<int32_t>(groupes);
    // Builds with a fresh declaration of the exact width, not with the fields listed by the
    // constructor. That declaration is destroyed at the end of this statement.
    return DeclarationEleves(groupes)->Construire(ABase);
  }
};

const TDeclarationFichierExport* FichierEleve() {
  // The fields are added inside the constructor, so calling this function again adds nothing.
  static const TFichierEleve f;
  return &f;
}

const TDeclarationFichierExport* FichierMatiereEleve() {
  using A = TypeRelationMatiereEleve;
  // A subject row follows its pupil: the filter reads the pupil's number in the relation and drops
  // the row when he is not exported.
  static TFichierTableExport<TXiRelationMatiereEleve> f(
      "ZYV_MATIEREELEVE.DBF", [](B& b) { return b.FRelationMatiereEleve; },
      IndexCreationExport<TXiRelationMatiereEleve>,
      [](B& b, uint32_t n) { return EleveExporte(b, b.FRelationMatiereEleve->Get(n).NumeroEleve); });
  f("ANNEE", N, 3, "Année de la relation matière et élève", [](const A& a, const X&, B&) {
    // The year is written as the raw value of its enumerator, the same numbering that forms the
    // suffixes of the yearly fields in the pupils' file when both use `TypeGenreAnnee`.
    return ValeurNombre(static_cast<int64_t>(a.GenreAnnee));
  })("IMAT", N, 10, "Identifiant des matière", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere));
  })("IELE", N, 10, "Identifiant de l'élève", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDe(b.FEleve, a.NumeroEleve));
  })("ORDRE", N, 6, "Ordre", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ordre);
  })("ME", N, 3, "Modalité d'Election de la relation matière et élève", [](const A& a, const X&, B&) {
    // Also a raw enumerator value: a change in the numbering of that type would change the content
    // of the exported file.
    return ValeurNombre(static_cast<int64_t>(a.ModaliteDElection));
  });
  return &f;
}

const TDeclarationFichierExport* FichierRegime() {
  using A = TypeRegimeEleve;
  // No filter, since a regime belongs to no particular pupil. The REGIME fields of the pupils'
  // file are resolved against this same table.
  static TFichierTableExport<TXiRegimeEleve> f(
      "ZYV_REGIME.DBF", [](B& b) { return b.FRegimeEleve; }, IndexIdentExport<TXiRegimeEleve>);
  // Note that CODEGEP is filled from `CodeSconet`, whatever its name suggests.
  f("IDENT", N, 10, "Identifiant du régime de l'élève", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "LIBL", C, 50, "Libellé long du régime de l'élève", [](const A& a, const X&, B&) {
        return ValeurTexte(a.LibelleLong);
      })("LIBC", C, 10, "Libellé court du régime de l'élève", [](const A& a, const X&, B&) {
    return ValeurTexte(a.LibelleCourt);
  })("CODEGEP", C, 2, "Code du régime de l'élève", [](const A& a, const X&, B&) { return ValeurTexte(a.CodeSconet); });
  return &f;
}

const TDeclarationFichierExport* FichierRegimeSortie() {
  using A = TypeRegimeSortie;
  // The table against which the REGSORT fields of the pupils' file are resolved; it too is
  // exported without a filter.
  static TFichierTableExport<TXiRegimeSortie> f(
      "ZYV_REGIMESORTIE.DBF", [](B& b) { return b.FRegimeSortie; }, IndexIdentExport<TXiRegimeSortie>);
  f("IDENT", N, 10, "Identifiant du régime de sortie", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "CODE", C, 3, "Code du régime de sortie", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
      "DESC", C, 255, "Description du régime de sortie",
      [](const A& a, const X&, B&) { return ValeurChaine(a.Description); });
  return &f;
}

}  // namespace export_eleves

const TDeclarationsExport& DeclarationsFichiersEleves() {
  // Being static, the list is initialised once, on the first call, and this is what makes each
  // declaration function run a single time from here. It stores pointers to their static objects
  // and owns none of them. A new file needs its function added here to be part of the list.
  static const TDeclarationsExport declarations{export_eleves::FichierResponsablesEleve(),
                                                export_eleves::FichierResponsable(),
                                                export_eleves::FichierEleve(),
                                                export_eleves::FichierMatiereEleve(),
                                                export_eleves::FichierRegime(),
                                                export_eleves::FichierRegimeSortie()};
  return declarations;
}

}  // namespace nv
