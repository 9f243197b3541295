// The files of the class councils (declarations_export.h), each a walk of its table in creation order
// without establishment filter: the marking periods, the council sessions (their first place on the
// timetable grid and the length of their day in minutes), the councils, the slots of the sessions, the
// unavailabilities of councils and of participants, the other participants with their contact details,
// the convocations and the courses in the way of a session. A council place is given in minutes from
// midnight of its session's first date, from the start of that session's first slot; 65535 gives
// 4294967295. An unavailability whose council is missing has no session: its places stay blank.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/heures.h"
#include "exchange/exports/internal/fichier_table_export.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv {

namespace export_conseils {

constexpr TypeChampDBase N = DBNUM, C = DBCHAINE, D = DBDATE;
using X = TSansExtrasExport;
using B = TBaseXiZYV;

// A council place in minutes of the session, its start loaded first.
TValeurChampExport PlaceConseil(B& ABase, uint32_t APlace, uint32_t ASession) {
  ChargerDebutSessionConseil(ABase, ASession);
  return ValeurNombre(PlaceConseilEnMinutes(ABase, APlace, ASession));
}

const TDeclarationFichierExport* FichierPeriodeNotation() {
  using A = TypePeriodeNotation;
  static TFichierTableExport<TXiPeriodeNotation> f(
      "ZYV_PERIODENOTATION.DBF", [](B& b) { return b.FPeriodeNotation; }, IndexCreationExport<TXiPeriodeNotation>);
  f("IDENT", N, 10, "Identifiant de la période de notation", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("LIBELLE", C, 20, "Libellé de la période de notation", [](const A& a, const X&, B&) {
    return ValeurChaine(a.Libelle);
  });
  return &f;
}

const TDeclarationFichierExport* FichierSessionConseil() {
  using A = TypeSessionConseil;
  static TFichierTableExport<TXiSessionConseil> f(
      "ZYV_SESSIONCONSEIL.DBF", [](B& b) { return b.FSessionConseil; }, IndexCreationExport<TXiSessionConseil>);
  f("IDENT", N, 10, "Identifiant de la session du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("LIBELLE", C, 20, "Libellé de la session du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurChaine(a.Libelle);
  })("DATEDEBUT", D, 8, "Date de début de la session du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurDate(a.DateDebut);
  })("DATEFIN", D, 8, "Date de fin de la session du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurDate(a.DateFin);
  })("PLACEZYV", N, 10, "Place de début à laquelle commence les Conseil de Classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(PlaceEnMinutes(b, a.PlaceRelativeAZyV));
  })("PLACEPARH", N, 6, "Place par sequences de la session du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurNombre(a.PlacesParSequence);
  })("DUREEPARJ", N, 10, "Durée par jour de la session du conseil de classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(
        b.FSessionConseil ? DureeConseilEnMinutes(b, a.DureeParJour, b.FSessionConseil->NumArticleCourant()) : 0);
  })("JDSSESSION", N, 2, "Nombre de jours compris dans une session du conseil de Classe", [](const A& a, const X&, B&) {
    return ValeurNombre(a.JoursDansSession);
  })("PLDSSESS", N, 6, "Place dans la session du conseil de classe", [](const A& a, const X&, B&) {
    return ValeurNombre(a.PlacesDansSession);
  })("PERSESSCON", N, 10, "Identifiant de la Période de Notation", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDe(b.FPeriodeNotation, a.NumeroPeriodeNotation));
  });
  return &f;
}

const TDeclarationFichierExport* FichierConseilDeClasse() {
  using A = TypeConseilDeClasse;
  static TFichierTableExport<TXiConseilDeClasse> f(
      "ZYV_CONSEILDECLASSE.DBF", [](B& b) { return b.FConseilDeClasse; }, IndexCreationExport<TXiConseilDeClasse>);
  f("IDENT", N, 10, "Identifiant du conseil de classe", [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "SESSION", N, 10, "Numéro de session du conseil de classe", [](const A& a, const X&, B& b) {
        return ValeurNombre(IdentDe(b.FSessionConseil, a.NumeroSession));
      })("COURS", N, 10, "Numéro du cours du conseil de classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeCours(b, a.NumeroCours));
  })("CLOTURE", D, 8, "Clôture des notes dû au conseil de classe", [](const A& a, const X&, B&) {
    return ValeurDate(a.ClotureNotes);
  });
  return &f;
}

// The time of day as "hh", the hour separator, "nn"; empty for 0.
std::string HeureEnTexte(TDateTime AHoraire) {
  if (AHoraire == 0) return {};
  const long minutes = std::lround((AHoraire - std::floor(AHoraire)) * 1440) % 1440;
  char heures[8], reste[8];
  std::snprintf(heures, sizeof heures, "%02ld", minutes / 60);
  std::snprintf(reste, sizeof reste, "%02ld", minutes % 60);
  return heures + TCustomTime::SeparateurHeure() + reste;
}

const TDeclarationFichierExport* FichierHoraireSession() {
  using A = TypeHoraireSession;
  static TFichierTableExport<TXiHoraireSession> f(
      "ZYV_HORAIRESESSION.DBF", [](B& b) { return b.FHoraireSession; }, IndexCreationExport<TXiHoraireSession>);
  f("IDENT", N, 10, "Identifiant de l'horaire de la session du conseil de classe",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "SESSION", N, 10, "Numéro session de l'horaire de la session du conseil de classe",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FSessionConseil, a.NumeroSession)); })(
      "LIBELLE", C, 6, "Libellé de l'horaire de la session du conseil de classe",
      [](const A& a, const X&, B&) { return ValeurTexte(HeureEnTexte(a.Horaire)); })(
      "PLACEDSJ", N, 10, "Place dans le jour de l'horaire de la session du conseil de classe",
      [](const A& a, const X&, B& b) { return PlaceConseil(b, a.PlaceDansJour, a.NumeroSession); })(
      "POSPLAGE", C, 10, "Position de la plage de l'horaire de la session du conseil de classe",
      [](const A& a, const X&, B&) { return ValeurTexte(MotPositionPlage(a.PositionPlage)); });
  return &f;
}

// The session of the unavailability's council; 0 when the council is missing.
struct TExtrasIndisponibilite {
  uint32_t Session = 0;
};

const TDeclarationFichierExport* FichierIndisponibiliteConseil() {
  using A = TypeIndisponibiliteConseil;
  using E = TExtrasIndisponibilite;
  static TFichierTableExport<TXiIndisponibiliteConseil, E> f(
      "ZYV_INDISPONIBILITECONSEIL.DBF", [](B& b) { return b.FIndisponibiliteConseil; },
      IndexCreationExport<TXiIndisponibiliteConseil>);
  f.Extras([](const A& a, uint32_t, B& b) {
    E e;
    TypeConseilDeClasse conseil;
    if (b.FConseilDeClasse && b.FConseilDeClasse->TryGet(a.NumeroConseil, conseil)) e.Session = conseil.NumeroSession;
    return e;
  });
  const auto place = [](uint32_t A::*APlace) {
    return [APlace](const A& a, const E& e, B& b) {
      return e.Session == 0 ? ValeurRien() : PlaceConseil(b, a.*APlace, e.Session);
    };
  };
  f("IDENT", N, 10, "Identifiant de l'indisponibilité du conseil de classe",
    [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "CONSEIL", N, 10, "Numéro du Conseil de l'indisponibilité du conseil de classe",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDe(b.FConseilDeClasse, a.NumeroConseil)); })(
      "DEBUT", N, 10, "Début de l'indisponibilité du conseil de classe", place(&A::PlaceDebut))(
      "FIN", N, 10, "Fin de l'indisponibilité du conseil de classe", place(&A::PlaceFin));
  return &f;
}

const TDeclarationFichierExport* FichierIndisponibiliteParticipant() {
  using A = TypeIndisponibiliteParticipantConseil;
  static TFichierTableExport<TXiIndisponibiliteParticipantConseil> f(
      "ZYV_INDISPONIBILITEPARTICIPANT.DBF", [](B& b) { return b.FIndisponibiliteParticipantConseil; },
      IndexCreationExport<TXiIndisponibiliteParticipantConseil>);
  f("IDENT", N, 10, "Identifiant de l'indisponibilité des participants au conseil de classe",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "SESSION", N, 10, "Numéro de session de l'indisponibilité des participants au conseil de classe",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FSessionConseil, a.NumeroSession)); })(
      "PARTICIP", N, 10, "Numéro participant de l'indisponibilité des participants au conseil de classe",
      [](const A& a, const X&, B& b) {
        return ValeurNombre(
            IdentDeParticipantConseil(b, static_cast<uint8_t>(a.GenreParticipant), a.NumeroParticipant));
      })("GENRE", C, 15, "Genre de l'indisponibilité des participants au conseil de classe",
         [](const A& a, const X&, B&) { return ValeurTexte(MotGenreParticipantConseil(a.GenreParticipant)); })(
      "DEBUT", N, 10, "Début de l'indisponibilité des participants au conseil de classe",
      [](const A& a, const X&, B& b) { return PlaceConseil(b, a.PlaceDebut, a.NumeroSession); })(
      "FIN", N, 10, "Fin de l'indisponibilité des participants au conseil classe",
      [](const A& a, const X&, B& b) { return PlaceConseil(b, a.PlaceFin, a.NumeroSession); });
  return &f;
}

// The participant's contact details; a new record's when he has none.
TypeCoordonnees CoordonneesDe(B& ABase, uint32_t ANumero) {
  TypeCoordonnees c{};
  if (!ABase.FCoordonnees) return c;
  if (!ABase.FCoordonnees->TryGet(ANumero, c)) ABase.FCoordonnees->InitialiserArticle(c);
  return c;
}

const TDeclarationFichierExport* FichierAutreParticipant() {
  using A = TypeAutreParticipantConseil;
  using E = TypeCoordonnees;
  static TFichierTableExport<TXiAutreParticipantConseil, E> f(
      "ZYV_AUTREPARTICIPANTCONSEIL.DBF", [](B& b) { return b.FAutreParticipantConseil; },
      IndexCreationExport<TXiAutreParticipantConseil>);
  f.Extras([](const A& a, uint32_t, B& b) { return CoordonneesDe(b, a.NumeroCoordonnees); });
  f("IDENT", N, 10, "Identifiant des autres participants au conseil de classe",
    [](const A& a, const E&, B&) { return ValeurNombre(a.Ident); })(
      "CIVILITE", N, 10, "Civilité des autres participants au conseil de classe",
      [](const A& a, const E&, B& b) { return ValeurNombre(IdentDeCivilite(b, a.NumeroCivilite)); })(
      "NOM", C, 30, "Nom des autres participants au conseil",
      [](const A& a, const E&, B&) { return ValeurTexte(a.Nom); })(
      "PRENOM", C, 30, "Prénom des autres participants au conseil de classe",
      [](const A& a, const E&, B&) { return ValeurTexte(a.Prenom); })(
      "FONCTION", C, 16, "Fonction des autres participants au conseil de classe",
      [](const A& a, const E&, B&) { return ValeurTexte(a.Fonction); })(
      "ADRESSE1", C, 32, "Adresse ligne 1 des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.Adresse1); })(
      "ADRESSE2", C, 32, "Adresse ligne 2 des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.Adresse2); })(
      "ADRESSE3", C, 32, "Adresse ligne 3 des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.Adresse3); })(
      "ADRESSE4", C, 32, "Adresse ligne 4 des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.Adresse4); })(
      "IVILLE", N, 10, "Ville des autres participants au conseil de classe",
      [](const A&, const E& c, B& b) { return ValeurNombre(IdentDeVille(b, c.NumeroVille)); })(
      "IPAYS", N, 10, "Pays des autres participants au conseil de classe",
      [](const A&, const E& c, B& b) { return ValeurNombre(IdentDePays(b, c.NumeroPays)); })(
      "EMAIL", C, 50, "Adresse mail des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.EMail); })(
      "TEL", C, 20, "Numéro téléphone fixe des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.TelephoneFixe); })(
      "TELPORT", C, 20, "Numéro de téléphone portable des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurTexte(c.TelephonePortable.Numero); })(
      "AVECSMS", N, 1, "Acceptation de SMS des autres participants au conseil de classe",
      [](const A&, const E& c, B&) { return ValeurBooleen(c.SMSAutorise); });
  return &f;
}

const TDeclarationFichierExport* FichierConvocation() {
  using A = TypeConvocationConseil;
  static TFichierTableExport<TXiConvocationConseil> f(
      "ZYV_CONVOCATION.DBF", [](B& b) { return b.FConvocationConseil; }, IndexCreationExport<TXiConvocationConseil>);
  f("IDENT", N, 10, "Identifiant de la convocation au conseil de classe", [](const A& a, const X&, B&) {
    return ValeurNombre(a.Ident);
  })("CONSEIL", N, 10, "Identifiant du conseil de classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDe(b.FConseilDeClasse, a.NumeroConseil));
  })("GENRE", C, 15, "Personne concerné à la convocation au conseil de classe", [](const A& a, const X&, B&) {
    return ValeurTexte(MotGenreParticipantConseil(a.GenreConvoque));
  })("CONVOQUE", N, 10, "Identifiant des participants au conseil de classe", [](const A& a, const X&, B& b) {
    return ValeurNombre(IdentDeParticipantConseil(b, static_cast<uint8_t>(a.GenreConvoque), a.NumeroConvoque));
  });
  return &f;
}

const TDeclarationFichierExport* FichierCoursGenantSession() {
  using A = TypeCoursGenantSession;
  static TFichierTableExport<TXiCoursGenantSession> f(
      "ZYV_COURSGENANTSESSION.DBF", [](B& b) { return b.FCoursGenantSession; },
      IndexCreationExport<TXiCoursGenantSession>);
  f("IDENT", N, 10, "Identifiant de cours gênant pendant la session du conseil de classe",
    [](const A& a, const X&, B&) { return ValeurNombre(a.Ident); })(
      "SESSION", N, 10, "Numéro de session du cours gênant pendant la session du conseil de classe",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDe(b.FSessionConseil, a.NumeroSession)); })(
      "COURS", N, 10, "Numéro du cours gênant pendant la session du conseil de classe",
      [](const A& a, const X&, B& b) { return ValeurNombre(IdentDeCours(b, a.NumeroCours)); })(
      "PRIORITE", N, 1, "Priorité du cours gênant pendant la session du conseil de classe",
      [](const A& a, const X&, B&) { return ValeurNombre(static_cast<int64_t>(a.Priorite)); });
  return &f;
}

}  // namespace export_conseils

const TDeclarationsExport& DeclarationsFichiersConseils() {
  static const TDeclarationsExport declarations{
      export_conseils::FichierPeriodeNotation(),        export_conseils::FichierSessionConseil(),
      export_conseils::FichierConseilDeClasse(),        export_conseils::FichierHoraireSession(),
      export_conseils::FichierIndisponibiliteConseil(), export_conseils::FichierIndisponibiliteParticipant(),
      export_conseils::FichierAutreParticipant(),       export_conseils::FichierConvocation(),
      export_conseils::FichierCoursGenantSession()};
  return declarations;
}

}  // namespace nv
