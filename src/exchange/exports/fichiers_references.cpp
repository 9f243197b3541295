// The files of the school reference tables (declarations_export.h): subjects, civilities, countries,
// départements, towns, the family tables of responsibles, pupils' reasons for leaving, origins and
// statuses, kinships, disciplines, sites, weightings, alternations, the weeks of the year, modalities,
// school levels, course labels, authentifiers and inspectors; plain walks without establishment filter.
#include <string>

#include "core/chaine_courte.h"
#include "exchange/exports/internal/fichier_table_export.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/index_xi.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

namespace export_references {

constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE, L = DBBOOL;
using X = TSansExtrasExport;
using B = TBaseXiZYV;

template <class TTable>
using F = TFichierTableExport<TTable>;

// The four fields of the coded lists (long and short labels, national code).
template <class TTable>
void ListeCodee(F<TTable>& AFichier, const char* AIdent, const char* ALong, const char* ACourt, const char* ACode,
                uint8_t ALargeurCode) {
  using A = typename F<TTable>::TArticle;
  AFichier("IDENT", N, 10, AIdent, [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "LIBL", C, 40, ALong, [](const A& a, const X&, B&) { return ValeurChaine(a.LibelleLong); })(
      "LIBC", C, 10, ACourt, [](const A& a, const X&, B&) { return ValeurChaine(a.LibelleCourt); })(
      "CODEGEP", C, ALargeurCode, ACode, [](const A& a, const X&, B&) { return ValeurChaine(a.CodeSconet); });
}

// The temporary week table of "ZYV_PERIODE.DBF": the 52 weeks and their fortnight letter, in memory, one
// unique index on the week.
struct TypePeriodeExport {
  uint32_t NumeroSemaine = 0;
  TypeChaineCourte1 Lettre;
};

class TIndexSemaineExport : public TIndexComparaison_ {
 public:
  explicit TIndexSemaineExport(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t) override {
    const uint32_t a = static_cast<const TypePeriodeExport*>(AContenuA)->NumeroSemaine;
    const uint32_t b = static_cast<const TypePeriodeExport*>(AContenuB)->NumeroSemaine;
    return a < b ? -1 : (b < a ? 1 : 0);
  }
};

class TXiPeriodeExport : public TXiCourantType<TypePeriodeExport> {
  NV_CLASSE(TXiPeriodeExport, TXiCourant)
 public:
  TXiPeriodeExport() { FIndexSemaine = new TIndexSemaineExport(*this); }
  TIndexXi* FIndexSemaine = nullptr;  // owned by the table
};

// From the first action of the file to its last.
TXiPeriodeExport*& TableSemaines() {
  static TXiPeriodeExport* table = nullptr;
  return table;
}

void LibererTableSemaines() {
  if (TableSemaines()) Liberer(TableSemaines());
  TableSemaines() = nullptr;
}

const TDeclarationFichierExport* FichierPeriode() {
  static TFichierActionsExport f("ZYV_PERIODE.DBF", TypeMotifFichierExport::Actions);
  static bool present = false;
  f.Champ("IDENT", N, 10, "Identifiant de la période")
      .Champ("PERIODE", C, 1, "Découpage de l'année scolaire en période")
      .Actions(
          [](TFichierDBase&, B& ABase) {
            LibererTableSemaines();
            TableSemaines() = Creer<TXiPeriodeExport>();
            TXiPeriodeExport& table = *TableSemaines();
            const TypeDomaine* qz1 =
                ABase.FParametresAnnee ? &ABase.FParametresAnnee->DomainesFrequences()[1] : nullptr;
            for (uint32_t w = 1; w <= 52; ++w) {
              table.ArticleCourant().NumeroSemaine = w;
              table.ArticleCourant().Lettre =
                  TypeChaineCourte1(std::string(qz1 && qz1->Contient(static_cast<int>(w)) ? "A" : "B"));
              table.CreerArticleCourant();
            }
            present = table.AccederAuPremier(table.FIndexSemaine);
            return false;
          },
          [](TFichierDBase& AFichier, B&) {
            TXiPeriodeExport* table = TableSemaines();
            if (!table || !present) return true;
            const TypePeriodeExport& semaine = table->ArticleCourant();
            EcrireValeurExport(AFichier, "IDENT", ValeurNombre(semaine.NumeroSemaine));
            EcrireValeurExport(AFichier, "PERIODE", ValeurChaine(semaine.Lettre));
            present = table->Avancer(table->FIndexSemaine);
            return false;
          },
          [](TFichierDBase&, B&) {
            LibererTableSemaines();
            return false;
          });
  return &f;
}

void FichiersReferences1(TDeclarationsExport& d) {
  {
    using A = TypeMatiere;
    static F<TXiMatiere> f(
        "ZYV_MATIERE.DBF", [](B& b) { return b.FMatiere; }, IndexCreationExport<TXiMatiere>);
    f("IDENT", N, 10, "Identifiant de la matière", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "CODE", C, 16, "Code de la matière", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
        "LIBELLE", C, 30, "Libellé de la matière", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); })(
        "COULEUR", N, 10, "Couleur de la matière",
        [](const A& a, const X&, B&) { return ValeurNombre(static_cast<int64_t>(a.CouleurMatiere)); });
    d.push_back(&f);
  }
  {
    using A = TypeCivilite;
    static F<TXiCivilite> f(
        "ZYV_CIVILITE.DBF", [](B& b) { return b.FCivilite; }, IndexCreationExport<TXiCivilite>);
    f("IDENT", N, 10, "Identifiant de la civilité", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "NOM", C, 5, "Nom de la civilité", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); })(
        "ORIGINE", N, 10, "Origine de création de la civilité",
        [](const A& a, const X&, B&) { return ValeurNombre(static_cast<int64_t>(a.OrigineCreation)); });
    d.push_back(&f);
  }
  {
    using A = TypeDepartement;
    static F<TXiDepartement> f(
        "ZYV_DEPARTEMENT.DBF", [](B& b) { return b.FDepartement; }, IndexCreationExport<TXiDepartement>);
    f("IDENT", N, 10, "Identifiant du département", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "CODEDPT", C, 3, "Code du département", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
        "LIBELLE", C, 30, "Libellé du département", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); });
    d.push_back(&f);
  }
  {
    using A = TypeVille;
    static F<TXiVille> f(
        "ZYV_VILLE.DBF", [](B& b) { return b.FVille; }, IndexCreationExport<TXiVille>);
    f("IDENT", N, 10, "Identifiant de la ville", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "LIBELLE", C, 30, "Libellé de la ville", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); })(
        "CODEDPT", C, 3, "Code du département de la ville", [](const A& a, const X&, B& b) {
          return ValeurTexte(b.FDepartement ? b.FDepartement->StrCodeDepartement(a.NumeroDepartement) : std::string());
        })("CODECOMINS", C, 5, "Code de la commune", [](const A& a, const X&, B&) {
      return ValeurChaine(a.CodeCommuneInsee);
    });
    d.push_back(&f);
  }
  {
    static F<TXiProfession> f(
        "ZYV_PROFESSION.DBF", [](B& b) { return b.FProfession; }, IndexIdentExport<TXiProfession>);
    ListeCodee(f, "Identifiant de la profession", "Libellé long de la profession", "Libellé court de la profession",
               "Code de la profession", 2);
    d.push_back(&f);
  }
  {
    static F<TXiSituation> f(
        "ZYV_SITUATION.DBF", [](B& b) { return b.FSituation; }, IndexIdentExport<TXiSituation>);
    ListeCodee(f, "Identifiant de la situation", "Libellé long de la situation", "Libellé court de la situation",
               "Code de la situation", 2);
    d.push_back(&f);
  }
  {
    using A = TypeRelationProfessionSituation;
    static F<TXiRelationProfessionSituation> f(
        "ZYV_RELATIONPROFESSIONSITUATION.DBF", [](B& b) { return b.FRelationProfessionSituation; },
        IndexIdentExport<TXiRelationProfessionSituation>);
    f("IDENT", N, 10, "Identifiant de la Relation profession, situation", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("PROFESSION", N, 10, "Identifiant de la profession", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeProfession(b, a.NumeroProfession));
    })("SITUATION", N, 10, "Identifiant de la situation", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeSituation(b, a.NumeroSituation));
    });
    d.push_back(&f);
  }
  {
    static F<TXiMotifDeSortie> f(
        "ZYV_MOTIFSORTIE.DBF", [](B& b) { return b.FMotifDeSortie; }, IndexIdentExport<TXiMotifDeSortie>);
    ListeCodee(f, "Identifiant du motif de sortie", "Libellé long du motif de sortie",
               "Libellé court du motif de sortie", "Code du motif de sortie", 2);
    d.push_back(&f);
  }
  {
    static F<TXiProvenance> f(
        "ZYV_PROVENANCE.DBF", [](B& b) { return b.FProvenance; }, IndexIdentExport<TXiProvenance>);
    ListeCodee(f, "Identifiant de la provenance", "Libellé long de la provenance", "Libellé court de la provenance",
               "Code de la provenance", 1);
    d.push_back(&f);
  }
}

void FichiersReferences2(TDeclarationsExport& d) {
  {
    static F<TXiStatutEleve> f(
        "ZYV_STATUTELEVE.DBF", [](B& b) { return b.FStatutEleve; }, IndexIdentExport<TXiStatutEleve>);
    ListeCodee(f, "Identifiant du Statut de l'Elève", "Libellé long du Statut de l'Elève",
               "Libellé court du Statut de l'Elève", "Code du Statut de l'Elève", 2);
    d.push_back(&f);
  }
  {
    static F<TXiLienParente> f(
        "ZYV_LIENPARENTE.DBF", [](B& b) { return b.FLienParente; }, IndexIdentExport<TXiLienParente>);
    ListeCodee(f, "Identifiant du lien de parenté avec l'elève", "Libellé Long du lien de parenté avec l'elève",
               "Libellé court du lien de parenté avec l'elève", "Code du lien de parenté avec l'elève", 1);
    d.push_back(&f);
  }
  {
    using A = TypeDiscipline;
    static F<TXiDiscipline> f(
        "ZYV_DISCIPLINE.DBF", [](B& b) { return b.FDiscipline; }, IndexCreationExport<TXiDiscipline>);
    f("IDENT", N, 10, "Identifiant de la discipline", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "CODE", C, 8, "Code de la discipline", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); })(
        "LIBELLE", C, 15, "Libellé de la discipline", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); });
    d.push_back(&f);
  }
  {
    using A = TypeSite;
    static F<TXiSite> f(
        "ZYV_SITE.DBF", [](B& b) { return b.FSite; }, IndexCreationExport<TXiSite>);
    f("IDENT", N, 10, "Identifiant du site", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "LIBELLE", C, 30, "Nom du site", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); });
    d.push_back(&f);
  }
  {
    using A = TypePonderation;
    static F<TXiPonderation> f(
        "ZYV_PONDERATION.DBF", [](B& b) { return b.FPonderation; },
        [](TXiPonderation& t) -> TIndexXi* { return t.FIndexParValeur; });
    f("IDENT", N, 10, "Identifiant de la pondération", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "NUMERATEUR", N, 17, "Numérateur saisie des coéfficients de pondération", [](const A& a, const X&, B&) {
          return ValeurArrondie(a.Numerateur);
        })("DENOMINAT", N, 17, "Dénominateur saisie des coéfficients de pondération", [](const A& a, const X&, B&) {
      return ValeurArrondie(a.Denominateur);
    })("VALEUR", N, 17, "Résultat de la saisie des coéfficients de pondération", [](const A& a, const X&, B&) {
      return ValeurArrondie(TXiPonderation::Valeur(a));
    });
    d.push_back(&f);
  }
  {
    using A = TypeAlternance;
    static F<TXiAlternance> f(
        "ZYV_ALTERNANCE.DBF", [](B& b) { return b.FAlternance; },
        [](TXiAlternance& t) -> TIndexXi* { return t.FIndexParCode; });
    f("IDENT", N, 10, "Identifiant de l'alternance", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "CODE", C, 3, "Code de l'alternance", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
        "NUMERATEUR", N, 2, "Numerateur de l'alternance",
        [](const A& a, const X&, B&) { return ValeurNombre(a.Numerateur); });
    d.push_back(&f);
  }
  d.push_back(FichierPeriode());
  {
    using A = TypeModalite;
    static F<TXiModalite> f(
        "ZYV_MODALITE.DBF", [](B& b) { return b.FModalite; },
        [](TXiModalite& t) -> TIndexXi* { return t.FIndexParCode; });
    f("IDENT", N, 10, "Identifiant des modalitées", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "CODE", C, 2, "Code des modalitées", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
        "LIBELLE", C, 15, "Libellé des modalitées", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); });
    d.push_back(&f);
  }
  {
    using A = TypeNiveau;
    static F<TXiNiveau> f(
        "ZYV_NIVEAU.DBF", [](B& b) { return b.FNiveau; }, IndexCreationExport<TXiNiveau>);
    f("IDENT", N, 10, "Identifiant du niveau scolaire", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "LIBELLE", C, 10, "Libellé du niveau scolaire", [](const A& a, const X&, B&) {
          return ValeurChaine(a.Libelle);
        })("TEXTEINFO", C, 255, "Texte informatif du niveau scolaire", [](const A& a, const X&, B&) {
      return ValeurChaine(a.TexteInformatif);
    })("PUBLI", L, 1, "Publication du texte informatif du niveau scolaire", [](const A& a, const X&, B&) {
      return ValeurOctet(a.PublierTexteInformatif);
    });
    d.push_back(&f);
  }
}

void FichiersReferences3(TDeclarationsExport& d) {
  {
    using A = TypeLibelleCours;
    static F<TXiLibelleCours> f(
        "ZYV_LIBELLECOURS.DBF", [](B& b) { return b.FLibelleCours; },
        [](TXiLibelleCours& t) -> TIndexXi* { return t.FIndexParLibelle; });
    f("IDENT", N, 10, "Identifiant du libellé du cours", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("LIBELLE", C, 20, "Libellé du cours", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); });
    d.push_back(&f);
  }
  {
    using A = TypeAuthentifiant;
    static F<TXiAuthentifiant> f(
        "ZYV_AUTHENTIFIANT.DBF", [](B& b) { return b.FAuthentifiant; }, IndexIdentExport<TXiAuthentifiant>);
    f("IDENT", N, 10, "Identifiant de l'authentifiant", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "GENREAUT", N, 1, "Genre de l'authentifiant", [](const A& a, const X&, B&) {
          return ValeurNombre(static_cast<int64_t>(a.GenreAuthentifiant));
        })("GENRECON", N, 1, "Genre de connexion de l'authentifiant", [](const A& a, const X&, B&) {
      return ValeurNombre(static_cast<int64_t>(a.GenreConnexion));
    })("LOGIN", C, 136, "Login de l'authentifiant", [](const A& a, const X&, B&) {
      return ValeurTexteBrut(LoginCrypteVersHexa(a.Login));
    })("MOTPASSE", C, 56, "Mot de passe de l'authentifiant", [](const A& a, const X&, B&) {
      return ValeurTexteBrut(MotDePasseCrypteVersHexa(a.MotDePasse));
    })("MASQUERPDP", N, 1, "Masquer le Mot de passe de l'authentifiant", [](const A& a, const X&, B&) {
      return ValeurBooleen(a.MasquerMDP);
    })("GENREMOD", N, 1, "Genre de modification du mot de passe de l'authentifiant", [](const A& a, const X&, B&) {
      return ValeurNombre(static_cast<int64_t>(a.GenreModifMDP));
    })("DATEMOD", D, 8, "Date de modification du mot de passe de l'authentifiant", [](const A& a, const X&, B&) {
      return ValeurDate(a.DateModifMDP);
    });
    d.push_back(&f);
  }
  {
    using A = TypeInspecteurPedagogique;
    static F<TXiInspecteurPedagogique> f(
        "ZYV_INSPECTEUR.DBF", [](B& b) { return b.FInspecteurPedagogique; },
        IndexIdentExport<TXiInspecteurPedagogique>);
    f("IDENT", N, 10, "Identifiant de l'inspecteur pédagogique", [](const A& a, const X&, B&) {
      return ValeurNombre(a.Ident);
    })("CIVILITE", N, 10, "Civilité de l'inspecteur pédagogique", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeCivilite(b, a.NumeroCivilite));
    })("NOM", C, 60, "Nom de l'inspecteur pédagogique", [](const A& a, const X&, B&) {
      return ValeurChaine(a.Nom);
    })("PRENOM", C, 16, "Prénom de l'inspecteur pédagogique", [](const A& a, const X&, B&) {
      return ValeurChaine(a.Prenom);
    })("IAUTH", N, 10, "Numéro d'authentifiant de l'inspecteur pédagogique", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiant));
    })("IAUTHCAS", N, 10, "Numéro d'authentifiantCAS de l'inspecteur pédagogique", [](const A& a, const X&, B& b) {
      return ValeurNombre(IdentDeAuthentifiant(b, a.NumeroAuthentifiantCAS));
    });
    d.push_back(&f);
  }
  {
    using A = TypePays;
    static F<TXiPays> f(
        "ZYV_PAYS.DBF", [](B& b) { return b.FPays; }, IndexCreationExport<TXiPays>);
    f("IDENT", N, 10, "Identifiant du pays", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
        "CODE", C, 3, "Code du pays", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
        "NOM", C, 30, "Nom du pays", [](const A& a, const X&, B&) { return ValeurChaine(a.Nom); })(
        "NAT", C, 30, "Nationalité du pays", [](const A& a, const X&, B&) { return ValeurChaine(a.Nationalite); });
    d.push_back(&f);
  }
}

TDeclarationsExport Construire() {
  TDeclarationsExport d;
  FichiersReferences1(d);
  FichiersReferences2(d);
  FichiersReferences3(d);
  return d;
}

}  // namespace export_references

const TDeclarationsExport& DeclarationsFichiersReferences() {
  static const TDeclarationsExport declarations = export_references::Construire();
  return declarations;
}

}  // namespace nv
