// The files of the holidays, the reasons of absence, the absences and the MEF (declarations_export.h): the
// holidays in their start order, the reasons (a status word per resource genre) and the absences (their
// places as durations in minutes) in creation order, the MEF in ident order, their relations with classes
// (those of a class of the exported establishment only under the establishment filter) and with subjects
// (durations in minutes) in creation order.
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

namespace export_absences {

constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE;
using X = TSansExtrasExport;
using B = TBaseXiZYV;

const TDeclarationFichierExport* FichierJourFerie() {
  using A = TypeJourFerie;
  static TFichierTableExport<TXiJourFerie> f(
      "ZYV_JOURFERIE.DBF", [](B& b) { return b.FJourFerie; },
      [](TXiJourFerie& t) -> TIndexXi* { return t.FIndexParDateDebut; });
  f("IDENT", N, 10, "Identifiant du jour férié", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "DEBUT", D, 8, "Début du jour férié", [](const A& a, const X&, B&) { return ValeurDate(a.DateDebut); })(
      "FIN", D, 8, "Fin du jour férié", [](const A& a, const X&, B&) { return ValeurDate(a.DateFin); });
  return &f;
}

const TDeclarationFichierExport* FichierMotifAbsence() {
  using A = TypeMotifAbsenceRessource;
  using G = TypeGenreRessource;
  static TFichierTableExport<TXiMotifAbsenceRessource> f(
      "ZYV_MOTIFDABSENCE.DBF", [](B& b) { return b.FMotifAbsenceRessource; },
      IndexCreationExport<TXiMotifAbsenceRessource>);
  const auto statut = [](G AGenre) {
    return [AGenre](const A& a, const X&, B&) { return ValeurTexte(MotStatutMotif(a.StatutMotif[AGenre])); };
  };
  f("IDENT", N, 10, "Identifiant des motifs d'absences",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })("MOTIF", C, 15, "Motif d'absences des professeurs",
                                                                    statut(G::Professeur))(
      "MOTIFCL", C, 15, "Motifs d'absences des classes", statut(G::Classe))(
      "MOTIFGR", C, 15, "Motifs d'absences des groupes", statut(G::Groupe))(
      "MOTIFPA", C, 15, "Motifs d' absences des parties", statut(G::PartieDivision))(
      "MOTIFSA", C, 15, "Motifs d' absences des salles", statut(G::Salle))(
      "LIBELLE", C, 25, "Libellé des motifs d'absences", [](const A& a, const X&, B&) {
        return ValeurChaine(a.Libelle);
      })("COULEUR", N, 10, "Couleur des motifs d'absences", [](const A& a, const X&, B&) {
    return ValeurNombre(static_cast<int64_t>(a.CouleurMotif));
  });
  return &f;
}

// A place without value gives 0.
TValeurChampExport PlacesEnMinutes(B& ABase, uint32_t APlace) {
  return ABase.FParametresGrille ? ValeurNombre(DureePlacesEnMinutes(*ABase.FParametresGrille, APlace)) : ValeurRien();
}

const TDeclarationFichierExport* FichierAbsence() {
  using A = TypeAbsenceRessource;
  static TFichierTableExport<TXiAbsenceRessource> f(
      "ZYV_ABSENCE.DBF", [](B& b) { return b.FAbsenceRessource; }, IndexCreationExport<TXiAbsenceRessource>);
  f("IDENT", N, 10, "Identifiants des Absences", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "RESSOURCE", N, 10, "Ressource des Absences", [](const A& a, const X&, B& b) {
        return ValeurNombre(IdentDeRessource(b, static_cast<uint8_t>(a.GenreRessource), a.NumeroRessource));
      })("GENRE", C, 15, "Genre des Absences", [](const A& a, const X&, B&) {
    return ValeurTexte(MotGenreRessourceExport(a.GenreRessource));
  })("MOTIF", N, 10, "Motif des Absences", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDe(b.FMotifAbsenceRessource, a.NumeroMotif));
  })("DEBUT", N, 10, "Début des Absences", [](const A& a, const X&, B& b) {
    return PlacesEnMinutes(b, a.PlaceDebut);
  })("FIN", N, 10, "Fin des Absences", [](const A& a, const X&, B& b) { return PlacesEnMinutes(b, a.PlaceFin); });
  return &f;
}

const TDeclarationFichierExport* FichierMEF() {
  using A = TypeMEF;
  static TFichierTableExport<TXiMEF> f(
      "ZYV_MEF.DBF", [](B& b) { return b.FMEF; }, IndexIdentExport<TXiMEF>);
  f("IDENT", N, 10, "Identifiant du MEF", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "NUMERO", C, 11, "Numéro du MEF", [](const A& a, const X&, B&) { return ValeurChaine(a.Matricule); })(
      "CODE", C, 6, "Code1 du MEF", [](const A& a, const X&, B&) { return ValeurChaine(a.Code); })(
      "CODE2", C, 5, "Code2 du MEF", [](const A& a, const X&, B&) { return ValeurChaine(a.Code2); })(
      "LIBELLEC", C, 6, "Libellé Court du MEF", [](const A& a, const X&, B&) { return ValeurChaine(a.Libelle); })(
      "LIBELLEL", C, 40, "Libellé Long du MEF", [](const A& a, const X&, B&) { return ValeurChaine(a.LibelleLong); })(
      "NIVEAU", N, 10, "Niveau du MEF",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeNiveau(b, a.NumeroNiveau)); });
  return &f;
}

const TDeclarationFichierExport* FichierRelationClasseMEF() {
  using A = TypeRelationClasseMEF;
  static TFichierTableExport<TXiRelationClasseMEF> f(
      "ZYV_RELATIONCLASSEMEF.DBF", [](B& b) { return b.FRelationClasseMEF; }, IndexCreationExport<TXiRelationClasseMEF>,
      [](B& b, uint32_t n) {
        TypeClasse classe;
        return b.FClasse && b.FClasse->TryGet(b.FRelationClasseMEF->Get(n).NumeroClasse, classe) &&
               classe.NumeroEtablissement == ContexteExportDBase().EtablissementExporte;
      });
  f("IDENT", N, 10, "Identifiant de la relation classe et MEF", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("CLASSE", N, 10, "Numéro de Classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeClasse(b, a.NumeroClasse));
  })("MEF", N, 10, "Numéro du MEF", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDe(b.FMEF, a.NumeroMEF));
  });
  return &f;
}

const TDeclarationFichierExport* FichierRelationMatiereMEF() {
  using A = TypeRelationMatiereMEF;
  static TFichierTableExport<TXiRelationMatiereMEF> f(
      "ZYV_RELATIONMATIEREMEF.DBF", [](B& b) { return b.FRelationMatiereMEF; },
      IndexCreationExport<TXiRelationMatiereMEF>);
  const auto minutes = [](TypeDuree A::*ADuree) {
    return [ADuree](const A& a, const X&, B&) { return ValeurNombre(DureeEnMinutes(a.*ADuree)); };
  };
  f("IDENT", N, 10, "Identifiant de la relation matière et MEF",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "MATIERE", N, 10, "Numéro de la matière",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere)); })(
      "MEF", N, 10, "Numéro du MEF",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FMEF, a.NumeroMEF)); })(
      "DUREEMIN", N, 10, "Durée minimal en minute du nombres d'heures en classe entière", minutes(&A::DureeMinimum))(
      "DUREEMAX", N, 10, "Durée maximal en minute du nombres d'heures en classe entière", minutes(&A::DureeMaximum))(
      "DURDEDOUB", N, 10, "Durée doublée en minute des matières du MEF", minutes(&A::DureeDedoublee))(
      "DURCLASET", N, 6, "Nombres d'heures en classe entière d'une matière dans l'établissement",
      minutes(&A::DureeClasseEtablissement))("DURDEDET", N, 6,
                                             "Nombres d'heures dédoublée d'une matière dans l'établissement",
                                             minutes(&A::DureeDedoubleeEtablissement))(
      "MODELECT", C, 2, "Modalité d'élection au sein de MEF", [](const A& a, const X&, B&) {
        return ValeurTexte(LettreModaliteDElection(a.ModaliteDElection));
      })("DESACTIVE", N, 1, "Désactivavation ou activation d'une matière au sein du MEF", [](const A& a, const X&, B&) {
    return ValeurBooleen(a.Desactivee);
  });
  return &f;
}

// The MEF of the last of the service's subject-MEF relations in the order of their numbers; 0 when it
// has none, the record then written with its own fields.
struct TExtrasServicePrev {
  uint32_t MEF = 0;
};

const TDeclarationFichierExport* FichierServicePrev() {
  using A = TypeServicePrevisionnel;
  using E = TExtrasServicePrev;
  static TFichierTableExport<TXiServicePrevisionnel, E> f(
      "ZYV_SERVICEPREV.DBF", [](B& b) { return b.FServicePrevisionnel; },
      [](TXiServicePrevisionnel& t) -> TIndexXi* { return t.FIndexParPereClasseMatiereEtModalite; });
  f.Extras([](const A&, uint32_t n, B& b) {
    E e;
    if (!b.FRelationServicePrevisionnelMatiereMEF || !b.FRelationMatiereMEF) return e;
    const TCardinalDynArray relations =
        b.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(n);
    TypeRelationMatiereMEF relation;
    if (!relations.empty() && b.FRelationMatiereMEF->TryGet(relations.back(), relation)) e.MEF = relation.NumeroMEF;
    return e;
  });
  const auto minutes = [](TypeDuree A::*ADuree) {
    return [ADuree](const A& a, const E&, B&) { return ValeurNombre(DureeEnMinutes(a.*ADuree)); };
  };
  f("IDENT", N, 10, "Identifiant du service prévisionnel",
    [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "PERE", N, 1, "Elément père du service prévisionnel",
      [](const A& a, const E&, B&) { return ValeurBooleen(a.EstPere); })(
      "DESACTIVE", N, 1, "Désactivation du service prévisionnel",
      [](const A& a, const E&, B&) { return ValeurBooleen(a.Desactive); })(
      "NBFILS", N, 5, "Nombre de fils du service prévisionnel",
      [](const A& a, const E&, B&) { return ValeurNombre(a.NombreDeFils); })(
      "IDENTPERE", N, 10, "Identifiant père du service prévisionnel",
      [](const A& a, const E&, B& b) {
        // A root names itself, or no service, as its father.
        const uint32_t pere =
            a.NumeroServicePere == b.FServicePrevisionnel->NumArticleCourant() ? 0 : a.NumeroServicePere;
        return ValeurNombre(IdentDe(b.FServicePrevisionnel, pere));
      })("DISCIPLINE", N, 10, "Discipline du service prévisionnel",
         [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeDiscipline(b, a.NumeroDiscipline)); })(
      "CLASSEPREV", N, 10, "Classes prévisionnelles",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDe(b.FClassePrev, a.NumeroClassePrev)); })(
      "MEF", N, 10, "Numéro MEF du service prévisionnel",
      [](const A&, const E& e, B& b) { return e.MEF == 0 ? ValeurRien() : ValeurNombre(IdentDe(b.FMEF, e.MEF)); })(
      "MATIERE", N, 10, "Numéro matière du service prévisionnel",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeMatiere(b, a.NumeroMatiere)); })(
      "EFFECTIF", N, 5, "Effectif du service prévisionnel",
      [](const A& a, const E&, B&) { return ValeurNombre(a.Effectif); })(
      "DUREESERV", N, 10, "Durée du service prévisionnel",
      [](const A& a, const E&, B&) { return ValeurNombre(DureeEnMinutes(TXiServicePrevisionnel::Duree(a))); })(
      "DUREEDED", N, 10, "Durée en effectif dédoublé du service prévisionnel", minutes(&A::DureeDedoublee))(
      "PONDERAT", N, 10, "Pondération du service prévisionnel", [](const A& a, const E&, B& b) {
        return ValeurNombre(IdentDe(b.FPonderation, a.NumeroPonderation));
      })("MODELECT", C, 2, "Modalité D'élection du service prévisionnel", [](const A& a, const E&, B&) {
    return ValeurTexte(LettreModaliteDElection(a.ModaliteDElection));
  });
  return &f;
}

}  // namespace export_absences

const TDeclarationsExport& DeclarationsFichiersAbsences() {
  static const TDeclarationsExport declarations{
      export_absences::FichierJourFerie(),         export_absences::FichierMotifAbsence(),
      export_absences::FichierAbsence(),           export_absences::FichierMEF(),
      export_absences::FichierRelationClasseMEF(), export_absences::FichierRelationMatiereMEF(),
      export_absences::FichierServicePrev()};
  return declarations;
}

}  // namespace nv
