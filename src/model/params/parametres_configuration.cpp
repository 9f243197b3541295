// The configuration, GEP, site and statistics blocks: defaults and setters described once.
#include "model/params/parametres_configuration.h"

#include <algorithm>

#include "core/textes_traduits.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Chaine;
using TypeGenreValeurParametre::Entier;
using TypeRoleValeurParametre::Indice;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

using ArgBooleen = TArgValeur<bool>;
using ArgCardinal = TArgValeur<uint32_t>;
using ArgEntier = TArgValeur<int32_t>;
using ArgChaine = TArgValeur<std::string>;
using ArgIndiceBooleen = TArgIndiceValeur<bool>;
using ArgIndiceCardinal = TArgIndiceValeur<uint32_t>;

// Arguments of the setter that changes genre and rank together. The genre is held as a plain
// unsigned number so that a value outside the enumeration can be tested before it is cast. The
// brace initialisations of this type pass the genre first and the rank second, so the field order
// must stay.
struct ArgGenreEtRang {
  uint32_t Genre = 0;
  int32_t Rang = 0;
};

// Each bound is the last enumerator a command may carry. As the arguments are unsigned, testing
// against the upper bound alone is enough. An enumerator added after one of these fails the
// matching test until the constant is moved to it.
constexpr uint32_t DernierGenreAffichage = static_cast<uint32_t>(TypeGenreAffichageRessourceEleve::greElevesDeNiveau);
constexpr uint32_t DerniereVersionImport = static_cast<uint32_t>(TypeVersionImportGEP::GEP13);
constexpr uint32_t DernierGenreActivation = static_cast<uint32_t>(TypeGenreActivation::SurPauses);

// Pauses are numbered from 1 to 3 while the array is indexed from 0. The test comes before the
// subtraction of 1: for pause 0 the unsigned index would wrap to 4294967295, and pause 4 would
// give index 3, past the last slot used here.
bool PauseValide(uint32_t APause) { return APause >= 1 && APause <= 3; }

// One setter of a single value V held in the field Champ of the values of block B.
#define NV_SETTER_SIMPLE(B, Nom, Arg, Genre, Champ, Setter)                 \
  static constexpr auto Nom = DecrireSetter<B>(                             \
      B::id##Setter, #Setter, {ValeurCommande<Genre, &Arg::V>("", Valeur)}, \
      [](const B& p, const Arg&) { return Arg{p.FValeurs.Champ}; },         \
      [](B& p, const Arg& a) { p.FValeurs.Champ = a.V; }, [](B& p, const Arg& a) { p.Setter(a.V); });

}  // namespace

// --- configuration ----------------------------------------------------------------------------------

struct TSettersConfiguration {
  using P = TParametresConfiguration;

  // The macro writes a descriptor in one piece: identifier, name, value sent, then the functions
  // that read the field, store it and call the public setter. It gives no validity test, so it
  // suits fields where every value of the type is acceptable; enumerations and indexed values
  // below are described by hand.
  NV_SETTER_SIMPLE(P, GestionParEleves, ArgBooleen, Booleen, GestionParEleves, SetGestionParEleves)

  static constexpr auto GenreAffichageEtRang = DecrireSetter<P>(
      P::idSetGenreAffichageEtRangRessourceEleve, "SetGenreAffichageEtRangRessourceEleve",
      {ValeurCommande<Cardinal, &ArgGenreEtRang::Genre>("GA", SiChange),
       ValeurCommande<Entier, &ArgGenreEtRang::Rang>("RS", SiChange)},
      [](const P& p, const ArgGenreEtRang&) {
        // Reads the pair currently held, in the same form as the arguments. Both values have the
        // role `SiChange`, so the current pair is what tells a changed field from an unchanged
        // one: going from genre 2, rank 5 to genre 2, rank 7 changes the rank alone.
        return ArgGenreEtRang{static_cast<uint32_t>(p.FValeurs.GenreAffichageRessourceEleve),
                              p.FValeurs.RangRessourceEleve};
      },
      [](P& p, const ArgGenreEtRang& a) {
        // Stores both fields in one step, so that genre and rank change within a single
        // modification.
        p.FValeurs.GenreAffichageRessourceEleve = static_cast<TypeGenreAffichageRessourceEleve>(a.Genre);
        p.FValeurs.RangRessourceEleve = a.Rang;
      },
      [](P& p, const ArgGenreEtRang& a) {
        // Goes back through the public setter instead of writing the fields, so a decoded command
        // follows the same path as a local change.
        p.SetGenreAffichageEtRangRessourceEleve(static_cast<TypeGenreAffichageRessourceEleve>(a.Genre), a.Rang);
      },
      [](const ArgGenreEtRang& a) { return a.Genre <= DernierGenreAffichage; });

  // The genre can be changed by this setter or by the combined one above, and the rank likewise by
  // its own setter or the combined one. All of them write the same two fields, under distinct
  // identifiers.
  static constexpr auto GenreAffichage = DecrireSetter<P>(
      P::idSetGenreAffichageRessourceEleve, "SetGenreAffichageRessourceEleve",
      {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) {
        return ArgCardinal{static_cast<uint32_t>(p.FValeurs.GenreAffichageRessourceEleve)};
      },
      [](P& p, const ArgCardinal& a) {
        p.FValeurs.GenreAffichageRessourceEleve = static_cast<TypeGenreAffichageRessourceEleve>(a.V);
      },
      [](P& p, const ArgCardinal& a) {
        p.SetGenreAffichageRessourceEleve(static_cast<TypeGenreAffichageRessourceEleve>(a.V));
      },
      [](const ArgCardinal& a) { return a.V <= DernierGenreAffichage; });

  // Rank and print alert limit are signed integers and their descriptors set no range, so a reader
  // of these fields cannot assume a positive value.
  NV_SETTER_SIMPLE(P, RangRessourceEleve, ArgEntier, Entier, RangRessourceEleve, SetRangRessourceEleve)
  NV_SETTER_SIMPLE(P, AfficherSequences, ArgBooleen, Booleen, AfficherSequences, SetAfficherSequences)
  NV_SETTER_SIMPLE(P, DisciplineProfesseurAffichee, ArgBooleen, Booleen, DisciplineProfesseurAffichee,
                   SetDisciplineProfesseurAffichee)
  NV_SETTER_SIMPLE(P, CommentaireBase, ArgChaine, Chaine, CommentaireBase, SetCommentaireBase)
  NV_SETTER_SIMPLE(P, DeclencherAlerteImpression, ArgBooleen, Booleen, DeclencherAlerteImpression,
                   SetDeclencherAlerteImpression)
  NV_SETTER_SIMPLE(P, LimiteAlerteImpression, ArgEntier, Entier, LimiteAlerteImpression, SetLimiteAlerteImpression)
};

void TParametresConfiguration::Initialiser() {
  // The whole record is reset first; the comment text must be set afterwards, or the reset would
  // erase it.
  FValeurs = TypeValeursConfiguration{};
  // The default comment is looked up as a translated text when the block is initialised and then
  // kept as an ordinary string.
  FValeurs.CommentaireBase = TexteTraduit(CleCommentaireBaseParDefaut);
}

void TParametresConfiguration::SetGestionParEleves(bool AValeur) {
  ModifierParametre(*this, TSettersConfiguration::GestionParEleves, {AValeur});
}
void TParametresConfiguration::SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre,
                                                                     int32_t ARang) {
  // The enumeration is widened to its unsigned number here and cast back when the descriptor
  // stores it. The order inside the braces is genre, then rank.
  ModifierParametre(*this, TSettersConfiguration::GenreAffichageEtRang, {static_cast<uint32_t>(AGenre), ARang});
}
void TParametresConfiguration::SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenre) {
  ModifierParametre(*this, TSettersConfiguration::GenreAffichage, {static_cast<uint32_t>(AGenre)});
}
void TParametresConfiguration::SetRangRessourceEleve(int32_t AValeur) {
  ModifierParametre(*this, TSettersConfiguration::RangRessourceEleve, {AValeur});
}
void TParametresConfiguration::SetAfficherSequences(bool AValeur) {
  ModifierParametre(*this, TSettersConfiguration::AfficherSequences, {AValeur});
}
void TParametresConfiguration::SetDisciplineProfesseurAffichee(bool AValeur) {
  ModifierParametre(*this, TSettersConfiguration::DisciplineProfesseurAffichee, {AValeur});
}
void TParametresConfiguration::SetCommentaireBase(const std::string& AValeur) {
  ModifierParametre(*this, TSettersConfiguration::CommentaireBase, {AValeur});
}
void TParametresConfiguration::SetDeclencherAlerteImpression(bool AValeur) {
  ModifierParametre(*this, TSettersConfiguration::DeclencherAlerteImpression, {AValeur});
}
void TParametresConfiguration::SetLimiteAlerteImpression(int32_t AValeur) {
  ModifierParametre(*this, TSettersConfiguration::LimiteAlerteImpression, {AValeur});
}

void TParametresConfiguration::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                           TDictionnaireParametres* AParametres) {
  using S = TSettersConfiguration;
  // Picks the descriptor whose identifier matches the command. A new setter needs its descriptor
  // in this list as well as its public method, otherwise its commands find no match here.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::GestionParEleves, S::GenreAffichageEtRang,
                           S::GenreAffichage, S::RangRessourceEleve, S::AfficherSequences,
                           S::DisciplineProfesseurAffichee, S::CommentaireBase, S::DeclencherAlerteImpression,
                           S::LimiteAlerteImpression);
}

// --- GEP ----------------------------------------------------------------------------------------------

struct TSettersGEP {
  using P = TParametresGEP;

  NV_SETTER_SIMPLE(P, ConformiteMEFSDepuisGEP, ArgBooleen, Booleen, ConformiteMEFSDepuisGEP, SetConformiteMEFSDepuisGEP)
  NV_SETTER_SIMPLE(P, NumeroServiceGEPAGenerer, ArgCardinal, Cardinal, NumeroServiceGEPAGenerer,
                   SetNumeroServiceGEPAGenerer)
  NV_SETTER_SIMPLE(P, BaseCreeeAPartirDePROECO, ArgBooleen, Booleen, BaseCreeeAPartirDePROECO,
                   SetBaseCreeeAPartirDePROECO)

  static constexpr auto VersionImportGEP = DecrireSetter<P>(
      P::idSetVersionImportGEP, "SetVersionImportGEP", {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) { return ArgCardinal{static_cast<uint32_t>(p.FValeurs.VersionImportGEP)}; },
      [](P& p, const ArgCardinal& a) { p.FValeurs.VersionImportGEP = static_cast<TypeVersionImportGEP>(a.V); },
      [](P& p, const ArgCardinal& a) { p.SetVersionImportGEP(static_cast<TypeVersionImportGEP>(a.V)); },
      [](const ArgCardinal& a) { return a.V <= DerniereVersionImport; });
};

// Writes the defaults of the record straight into the fields, without going through
// `ModifierParametre` as the setters do.
void TParametresGEP::Initialiser() { FValeurs = TypeValeursGEP{}; }

void TParametresGEP::SetConformiteMEFSDepuisGEP(bool AValeur) {
  ModifierParametre(*this, TSettersGEP::ConformiteMEFSDepuisGEP, {AValeur});
}
void TParametresGEP::SetNumeroServiceGEPAGenerer(uint32_t AValeur) {
  ModifierParametre(*this, TSettersGEP::NumeroServiceGEPAGenerer, {AValeur});
}
void TParametresGEP::SetBaseCreeeAPartirDePROECO(bool AValeur) {
  ModifierParametre(*this, TSettersGEP::BaseCreeeAPartirDePROECO, {AValeur});
}
void TParametresGEP::SetVersionImportGEP(TypeVersionImportGEP AValeur) {
  ModifierParametre(*this, TSettersGEP::VersionImportGEP, {static_cast<uint32_t>(AValeur)});
}

void TParametresGEP::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  using S = TSettersGEP;
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::ConformiteMEFSDepuisGEP,
                           S::NumeroServiceGEPAGenerer, S::BaseCreeeAPartirDePROECO, S::VersionImportGEP);
}

// --- site -----------------------------------------------------------------------------------------------

struct TSettersSite {
  using P = TParametresSite;

  // The validity test keeps a number beyond the last activation genre from being cast into the
  // enumeration.
  static constexpr auto GenreActivation = DecrireSetter<P>(
      P::idSetGenreActivation, "SetGenreActivation", {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) { return ArgCardinal{static_cast<uint32_t>(p.FValeurs.GenreActivation)}; },
      [](P& p, const ArgCardinal& a) { p.FValeurs.GenreActivation = static_cast<TypeGenreActivation>(a.V); },
      [](P& p, const ArgCardinal& a) { p.SetGenreActivation(static_cast<TypeGenreActivation>(a.V)); },
      [](const ArgCardinal& a) { return a.V <= DernierGenreActivation; });

  // An indexed setter: the pause number has the role `Indice` and tells which slot the value
  // belongs to, so it goes with the value even though it is not itself a changed field.
  static constexpr auto PauseActivation = DecrireSetter<P>(
      P::idSetPauseActivation, "SetPauseActivation",
      {ValeurCommande<Cardinal, &ArgIndiceBooleen::I>("PAU", Indice),
       ValeurCommande<Booleen, &ArgIndiceBooleen::V>("ACT", Valeur)},
      [](const P& p, const ArgIndiceBooleen& a) {
        // The read function needs the arguments here, because the pause number selects the slot to
        // compare. Pause 2 reads `Pauses[1]`.
        return ArgIndiceBooleen{a.I, p.FValeurs.Pauses[a.I - 1].Activation};
      },
      [](P& p, const ArgIndiceBooleen& a) { p.FValeurs.Pauses[a.I - 1].Activation = a.V; },
      [](P& p, const ArgIndiceBooleen& a) { p.SetPauseActivation(a.I, a.V); },
      [](const ArgIndiceBooleen& a) { return PauseValide(a.I); });

  static constexpr auto PausePosition = DecrireSetter<P>(
      P::idSetPausePosition, "SetPausePosition",
      {ValeurCommande<Cardinal, &ArgIndiceCardinal::I>("PAU", Indice),
       ValeurCommande<Cardinal, &ArgIndiceCardinal::V>("POS", Valeur)},
      [](const P& p, const ArgIndiceCardinal& a) {
        // Returns the requested pause number unchanged next to the stored position, so only the
        // position can differ from the arguments.
        return ArgIndiceCardinal{a.I, p.FValeurs.Pauses[a.I - 1].Position};
      },
      [](P& p, const ArgIndiceCardinal& a) { p.FValeurs.Pauses[a.I - 1].Position = a.V; },
      [](P& p, const ArgIndiceCardinal& a) { p.SetPausePosition(a.I, a.V); },
      [](const ArgIndiceCardinal& a) { return PauseValide(a.I); });

  // The index chooses between two separate fields: 0 for teachers, 1 for pupils. The choice treats
  // every nonzero index as pupils, so the validity test is what turns away an index such as 2.
  static constexpr auto MaxChangements = DecrireSetter<P>(
      P::idSetMaxChangements, "SetMaxChangements",
      {ValeurCommande<Cardinal, &ArgIndiceCardinal::I>("GRES", Indice),
       ValeurCommande<Cardinal, &ArgIndiceCardinal::V>("MAX", Valeur)},
      [](const P& p, const ArgIndiceCardinal& a) {
        return ArgIndiceCardinal{a.I, a.I == 0 ? p.FValeurs.MaxChangementsProfs : p.FValeurs.MaxChangementsEleves};
      },
      [](P& p, const ArgIndiceCardinal& a) {
        (a.I == 0 ? p.FValeurs.MaxChangementsProfs : p.FValeurs.MaxChangementsEleves) = a.V;
      },
      [](P& p, const ArgIndiceCardinal& a) { p.SetMaxChangements(a.I, a.V); },
      [](const ArgIndiceCardinal& a) { return a.I <= 1; });
};

// Uses 0 places per day, which takes the branch for days too short to divide: all three pauses at
// position 1 and a limit of 3 changes.
void TParametresSite::Initialiser() { InitialiserSite(0); }

// Derives the pauses from the length of the day. With 8 places they stand at 1, 4 and 7, and the
// limit is 3 changes; with 3 places they stand at 1, 1 and 2, and the limit is 2. All pauses start
// inactive. The fields are written directly, not through the setters.
void TParametresSite::InitialiserSite(uint32_t APlacesParJour) {
  FValeurs.GenreActivation = TypeGenreActivation::Aucune;
  for (TypePauseSite& pause : FValeurs.Pauses) pause.Activation = false;
  FValeurs.Pauses[0].Position = 1;
  // Must come before the subtractions below: with 0 places, the unsigned `APlacesParJour - 1`
  // would wrap to a huge number.
  if (APlacesParJour < 2) {
    FValeurs.Pauses[1].Position = 1;
    FValeurs.Pauses[2].Position = 1;
    FValeurs.MaxChangementsProfs = 3;
  } else {
    FValeurs.Pauses[1].Position = APlacesParJour / 2;
    FValeurs.Pauses[2].Position = APlacesParJour - 1;
    // At most one change fewer than there are places, capped at 3: 2 places give 1, 4 or more give
    // 3.
    FValeurs.MaxChangementsProfs = std::min(APlacesParJour - 1, 3u);
  }
  // Pupils start with the teachers' limit, so this line has to follow both branches.
  FValeurs.MaxChangementsEleves = FValeurs.MaxChangementsProfs;
}

// Takes the activation genre, the pause activations and both change limits from another site
// block, and only the positions from the arguments. The copy comes first; done last, it would
// overwrite the three positions.
void TParametresSite::InitialiserSite(const TParametresSite& ASource, uint32_t APause1Position,
                                      uint32_t APause2Position, uint32_t APause3Position) {
  FValeurs = ASource.FValeurs;
  FValeurs.Pauses[0].Position = APause1Position;
  FValeurs.Pauses[1].Position = APause2Position;
  FValeurs.Pauses[2].Position = APause3Position;
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
  ModifierParametre(*this, TSettersSite::GenreActivation, {static_cast<uint32_t>(AValeur)});
}
// `APause` is the number 1 to 3, not the array index.
void TParametresSite::SetPauseActivation(uint32_t APause, bool AValeur) {
  ModifierParametre(*this, TSettersSite::PauseActivation, {APause, AValeur});
}
void TParametresSite::SetPausePosition(uint32_t APause, uint32_t AValeur) {
  ModifierParametre(*this, TSettersSite::PausePosition, {APause, AValeur});
}
// `AGenre` is 0 for teachers and 1 for pupils.
void TParametresSite::SetMaxChangements(uint32_t AGenre, uint32_t AValeur) {
  ModifierParametre(*this, TSettersSite::MaxChangements, {AGenre, AValeur});
}

void TParametresSite::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  using S = TSettersSite;
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::GenreActivation, S::PauseActivation,
                           S::PausePosition, S::MaxChangements);
}

// --- statistics -----------------------------------------------------------------------------------------

struct TSettersStatistiques {
  using P = TParametresStatistiques;
  // Teachers and classes have independent flags, each with its own identifier, so changing one
  // leaves the other as it is.
  NV_SETTER_SIMPLE(P, CompterTrousAutourDPProf, ArgBooleen, Booleen, CompterTrousAutourDPProf,
                   SetCompterTrousAutourDPProf)
  NV_SETTER_SIMPLE(P, CompterTrousAutourDPClasse, ArgBooleen, Booleen, CompterTrousAutourDPClasse,
                   SetCompterTrousAutourDPClasse)
};

#undef NV_SETTER_SIMPLE

void TParametresStatistiques::Initialiser() { FValeurs = TypeValeursStatistiques{}; }

void TParametresStatistiques::SetCompterTrousAutourDPProf(bool AValeur) {
  ModifierParametre(*this, TSettersStatistiques::CompterTrousAutourDPProf, {AValeur});
}
void TParametresStatistiques::SetCompterTrousAutourDPClasse(bool AValeur) {
  ModifierParametre(*this, TSettersStatistiques::CompterTrousAutourDPClasse, {AValeur});
}

void TParametresStatistiques::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                          TDictionnaireParametres* AParametres) {
  using S = TSettersStatistiques;
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::CompterTrousAutourDPProf,
                           S::CompterTrousAutourDPClasse);
}

// --- registrations ----------------------------------------------------------------------------------------

}  // namespace nv
