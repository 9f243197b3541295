// Table units of what the school publishes on its web portal and what the portal counts: dishes
// (`TXiInternetAliment`), meals (`TXiInternetRepas`, one per date and time) and the dishes of each meal
// (`TXiInternetRelationRepasAliment`); agenda events (`TXiInternetEvenement`); questions with a fixed
// list of answers (`TXiInternetEnumere`, `TXiInternetListeReponse`); the visits of the portal's pages
// per day (`TXiStatsPageInternet`). The server keeps, stores and serves them; it does not interpret
// them further. Names compare ignoring letter case; a meal's key is its whole date-time.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// Describes seven portal tables as lists of entries, from which NV_TABLE makes a record type and a
// base class; one class per table then derives from that base. The order matters: the list, then
// NV_TABLE, then the class. Tables are linked by article numbers: a relation holds a meal and a
// dish, an answer holds its question, and these links are required, so the records they point to
// must exist first. The enums declared at the top are field types of the records, and several of
// them are also index fields.
NV_ENUM(TypeGenrePlat, uint8_t, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)
NV_ENUM(TypeGenreInternetEvenement, uint8_t, GIE_Autres, GIE_ConseilDeClasse)
NV_ENUM(TypeGenreInternetPublic, uint8_t, InternetPublic_Classe, InternetPublic_Groupe, InternetPublic_Professeur,
        InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage, InternetPublic_Inspecteur,
        InternetPublic_Personnel)
NV_ENUM(TypeGenreEspace, uint8_t, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
        Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun, Administration_Inutilise,
        Administration_Serveur, Administration_ServeurHttp, Espace_Etablissement)

// The pages (tabs) of the portal, 55 of them.
NV_ENUM(TypeGenreOngletInternet, uint8_t, Onglet_General_Racine, _Onglet_General_Accueil,
        Onglet_General_VieEtablissement, Onglet_General_Notes, Onglet_General_Bulletins, Onglet_General_VieScolaire,
        Onglet_General_MesDonnees, _Onglet_Accueil, Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances,
        Onglet_Releve, Onglet_Bulletin, Onglet_Orientation, Onglet_Saisie_Orientation, Onglet_EmploiDuTemps,
        Onglet_CahierDeTexte, Onglet_Remplacements, Onglet_Absences, Onglet_Dossier, Onglet_Compte, Onglet_CompteEleve,
        Onglet_Saisie_Notes, _Onglet_Saisie_Notes_Groupe, Onglet_Saisie_AppreciationsBulletin,
        _Onglet_Saisie_AppreciationsBulletin_Groupe, Onglet_Saisie_AppreciationsGenerales, Onglet_Saisie_CahierDeTextes,
        Onglet_Saisie_Absences, Onglet_Saisie_AppreciationsReleve, _Onglet_Saisie_AppreciationsReleve_Groupe,
        Onglet_General_Options_Generales, Onglet_Telecharger_Tambrix_Client, Onglet_FicheBrevet, Onglet_CompteGadget,
        Onglet_InfoMedicale, Onglet_EquipePedagogique, Onglet_GraphiqueResultat, Onglet_General_Resultats,
        Onglet_General_Orientations, Onglet_ConseilDeClasse, Onglet_Saisie_AppreciationDeFinDeStage,
        Onglet_General_DansLaClasse, Onglet_SuiviPluriannuel, Onglet_Competences, Onglet_InfoScolarite,
        Onglet_CahierDeTextes_Contenu, Onglet_CahierDeTextes_TravailAFaire, Onglet_InfosPerso, Onglet_B2I_ParEleve,
        Onglet_B2I_ParPilier, Onglet_General_Stage, Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
        Onglet_Envoi_Email_Etablissement)

using TypeListeInternetPublics = TEnsemble<TypeGenreInternetPublic, 8>;

// The name alone is the key, so the kind of dish does not tell two records apart: a dish entered
// as Entree cannot be entered again under the same name as Dessert. The Cle entry gives, in order,
// the name of the generated look-up, the index it searches and the fields it takes as arguments.
#define NV_TABLE_InternetAliment(E)  \
  E(Champ, uint32_t, Ident)          \
  E(Champ, TypeChaineCourte100, Nom) \
  E(Champ, TypeGenrePlat, Plat)      \
  E(Index, Nom, Unique, "Nom")       \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

// Expands the list above into TypeInternetAliment, the record, and TXiInternetAliment_Base, the
// parent of the class below. A field added to the list therefore reaches the record without any
// change to the class.
NV_TABLE(InternetAliment)

class TXiInternetAliment : public TXiInternetAliment_Base {
  NV_CLASSE(TXiInternetAliment, TXiInternetAliment_Base)
 public:
  // Takes no argument: the list has no Table entry, so this table depends on no other one.
  TXiInternetAliment() = default;
};

// Two meals on the same day are two records as long as their times differ: noon is day + 0.5 and
// 18:00 is day + 0.75. A look-up by the day alone, which means midnight, therefore does not find
// the noon meal. Publie is outside the key, so an unpublished meal still occupies its date and
// time.
#define NV_TABLE_InternetRepas(E)    \
  E(Champ, uint32_t, Ident)          \
  E(Champ, TDateTime, Date)          \
  E(Champ, TypeChaineCourte150, Nom) \
  E(Champ, bool, Publie)             \
  E(Index, Date, Unique, "Date")     \
  E(Cle, NumeroArticleDeDate, Date, Date)

NV_TABLE(InternetRepas)

class TXiInternetRepas : public TXiInternetRepas_Base {
  NV_CLASSE(TXiInternetRepas, TXiInternetRepas_Base)
 public:
  TXiInternetRepas() = default;
};

// Each record puts one dish in one meal. The same two numbers are indexed in both orders, so that
// either side can be searched by its leading field. Only the first index needs to be unique: it
// allows (meal 4, dish 9) once, while dish 9 may also appear with meal 5. The Liste entries return
// the numbers of the relations themselves; the two methods written in the class return the numbers
// of the dishes or meals at the other end.
#define NV_TABLE_InternetRelationRepasAliment(E)                                                            \
  E(Champ, uint32_t, Ident)                                                                                 \
  E(Champ, uint32_t, NumeroInternetRepas)                                                                   \
  E(Champ, uint32_t, NumeroInternetAliment)                                                                 \
  E(Table, InternetAliment)                                                                                 \
  E(Table, InternetRepas)                                                                                   \
  E(Index, InternetRepasEtInternetAliment, Unique, "NumeroInternetRepas", "NumeroInternetAliment")          \
  E(Index, InternetAlimentEtInternetRepas, NonUnique, "NumeroInternetAliment", "NumeroInternetRepas")       \
  E(Reference, "NumeroInternetAliment", InternetAliment, NullInterdit)                                      \
  E(Reference, "NumeroInternetRepas", InternetRepas, NullInterdit)                                          \
  E(Cle, NumeroArticleDInternetRepasEtInternetAliment, InternetRepasEtInternetAliment, NumeroInternetRepas, \
    NumeroInternetAliment)                                                                                  \
  E(Liste, NumerosArticlesDInternetRepasNumero, NumeroInternetRepas)                                        \
  E(Liste, NumerosArticlesDInternetAlimentNumero, NumeroInternetAliment)

// The name in an Index entry becomes part of a member name: InternetRepasEtInternetAliment is
// searched as FIndexParInternetRepasEtInternetAliment. Renaming an index in the list means
// changing the methods that use it.
NV_TABLE(InternetRelationRepasAliment)

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
  NV_CLASSE(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)
 public:
  using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;

  // The dishes of a meal, in increasing dish number; the meals holding a dish, in increasing meal number.
  TCardinalDynArray NumerosInternetAlimentsDInternetRepasNumero(uint32_t ANumero);
  TCardinalDynArray NumerosInternetRepasDInternetAlimentNumero(uint32_t ANumero);
};

// Neither index is unique, so several events may start on the same date, even with the same kind
// and title. The second index groups the events by kind, then by start date, which keeps the class
// councils together in date order. IdentZYVSession has no Reference entry, unlike the links of the
// other tables, and 0 stands for no session. ListePublics is a set sized for the eight values of
// TypeGenreInternetPublic; adding a ninth means enlarging the set too.
#define NV_TABLE_InternetEvenement(E)              \
  E(Champ, uint32_t, Ident)                        \
  E(Champ, TypeChaineCourte50, Titre)              \
  E(Champ, TDateTime, DateDeDebut)                 \
  E(Champ, TDateTime, DateDeFin)                   \
  E(Champ, TDateTime, HeureDeDebut)                \
  E(Champ, TDateTime, HeureDeFin)                  \
  E(Champ, bool, SansHoraire)                      \
  E(Champ, TColor, Couleur)                        \
  E(Champ, TypeChaineCourte255, Commentaire)       \
  E(Champ, bool, Publie)                           \
  E(Champ, TypeGenreInternetEvenement, Genre)      \
  E(Champ, uint32_t, IdentZYVSession)              \
  E(Champ, TypeListeInternetPublics, ListePublics) \
  E(Index, DateDeDebut, NonUnique, "DateDeDebut")  \
  E(Index, GenreEtDateDeDebut, NonUnique, "Genre", "DateDeDebut")

NV_TABLE(InternetEvenement)

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  NV_CLASSE(TXiInternetEvenement, TXiInternetEvenement_Base)
 public:
  TXiInternetEvenement() = default;

  // The emptied record: an event of kind GIE_Autres standing for no council session.
  void InitialiserArticle(TypeInternetEvenement& AArticle) override;
  // The colour of a class council (ACA0FF: red 255, green 160, blue 172) and its title ("Conseil de
  // classe", a resource string).
  static TColor GetCouleurConseilDeClasseParDefaut() { return 11313407; }
  static std::string GetTitreConseilDeClasseParDefaut();
};

// Answers point to a question by its article number, not its name, so renaming a question leaves
// its answers attached.
#define NV_TABLE_InternetEnumere(E) \
  E(Champ, uint32_t, Ident)         \
  E(Champ, TypeChaineCourte20, Nom) \
  E(Champ, bool, ChoixMultiple)     \
  E(Index, Nom, Unique, "Nom")      \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(InternetEnumere)

class TXiInternetEnumere : public TXiInternetEnumere_Base {
  NV_CLASSE(TXiInternetEnumere, TXiInternetEnumere_Base)
 public:
  TXiInternetEnumere() = default;
};

// The question leads both indexes, so the same text may serve two questions but not occur twice
// within one: "Oui" can exist for questions 1 and 2. Display ranks are not unique, so two answers
// of a question may share a rank, and code that shows them by rank must accept ties.
#define NV_TABLE_InternetListeReponse(E)                                    \
  E(Champ, uint32_t, Ident)                                                 \
  E(Champ, uint32_t, NumeroEnumere)                                         \
  E(Champ, uint32_t, RangAffiche)                                           \
  E(Champ, TypeChaineCourte30, Texte)                                       \
  E(Table, InternetEnumere)                                                 \
  E(Index, EnumereEtRangAffiche, NonUnique, "NumeroEnumere", "RangAffiche") \
  E(Index, EnumereEtTexte, Unique, "NumeroEnumere", "Texte")                \
  E(Reference, "NumeroEnumere", InternetEnumere, NullInterdit)              \
  E(Cle, NumeroArticleDEnumereEtTexte, EnumereEtTexte, NumeroEnumere, Texte)

NV_TABLE(InternetListeReponse)

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
  NV_CLASSE(TXiInternetListeReponse, TXiInternetListeReponse_Base)
 public:
  using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;

  // The answers of a question, by text (not by display rank).
  TCardinalDynArray NumerosArticlesDEnumereNumero(uint32_t ANumero);
};

// One record counts the visits of one page in one space at one date. The date is part of the key,
// so all visits of a day must be recorded with the same date value to reach the same counter.
// TempsSurPage is a duration held in a TDateTime, thus a fraction of a day: 0.25 is six hours. The
// second index leaves the page out and is not unique, since many pages share a space and a date;
// it serves reading a whole space by date.
#define NV_TABLE_StatsPageInternet(E)                              \
  E(Champ, uint32_t, Ident)                                        \
  E(Champ, TypeGenreOngletInternet, Onglet)                        \
  E(Champ, TypeGenreEspace, Espace)                                \
  E(Champ, TDateTime, Date)                                        \
  E(Champ, uint32_t, NombreDAcces)                                 \
  E(Champ, uint32_t, NombreDeVisualisation)                        \
  E(Champ, TDateTime, TempsSurPage)                                \
  E(Index, OngletEspaceEtDate, Unique, "Onglet", "Espace", "Date") \
  E(Index, EspaceEtDate, NonUnique, "Espace", "Date")              \
  E(Cle, NumeroArticleDOngletEspaceEtDate, OngletEspaceEtDate, Onglet, Espace, Date)

NV_TABLE(StatsPageInternet)

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
  NV_CLASSE(TXiStatsPageInternet, TXiStatsPageInternet_Base)
 public:
  TXiStatsPageInternet() = default;
};

}  // namespace nv
