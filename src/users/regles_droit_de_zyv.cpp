// The rights check's decision tables and their answers.
#include "users/regles_droit_de_zyv.h"

#include <algorithm>

namespace nv {

namespace {

using Q = TypeDroitQuoi;
using G = TypeConditionDroit;
constexpr auto EE = TypeEnsembleDroits::Elementaires;
constexpr auto ET = TypeEnsembleDroits::Transversaux;

constexpr TConditionDroit e(uint8_t n) { return {G::Tous, 1, {{{EE, n}}}}; }
constexpr TConditionDroit t(uint8_t n) { return {G::Tous, 1, {{{ET, n}}}}; }
constexpr TConditionDroit ou(TConditionDroit a, TConditionDroit b) {
  return {G::UnParmi, 2, {{a.Elements[0], b.Elements[0]}}};
}
constexpr TConditionDroit ou(TConditionDroit a, TConditionDroit b, TConditionDroit c) {
  return {G::UnParmi, 3, {{a.Elements[0], b.Elements[0], c.Elements[0]}}};
}
constexpr TConditionDroit et(TConditionDroit a, TConditionDroit b, TConditionDroit c) {
  return {G::Tous, 3, {{a.Elements[0], b.Elements[0], c.Elements[0]}}};
}
constexpr TConditionDroit Toujours{G::Toujours};
constexpr TConditionDroit Jamais{G::Jamais};
constexpr TConditionDroit HC{G::HorsConsultation};  // not in consultation
constexpr TConditionDroit Sans{G::Aucune};          // no per-teacher entry

// Subject: see, create, modify, delete.
constexpr TLigneDroitsSujet Sujets[] = {
    {Q::DQ_SansDroit, Toujours, HC, HC, HC},
    {Q::DQ_NonGere, Jamais, Jamais, Jamais, Jamais},
    {Q::DQ_Matiere, e(1), e(3), e(4), e(5)},
    {Q::DQ_MatiereGEP, e(1), e(3), e(4), e(5)},
    {Q::DQ_ContrainteMatiere, e(2), e(4), e(4), e(4)},
    {Q::DQ_PreRentree, t(46), t(49), t(50), t(51)},
    {Q::DQ_UtilisateursServeur, Toujours, t(130), t(130), t(130)},
    {Q::DQ_UtilisateursBase, t(165), t(131), t(131), t(131)},
    {Q::DQ_Cours, e(78), e(82), e(83), e(96)},
    {Q::DQ_Cours_Indispo, e(80), e(82), e(85), e(96)},
    {Q::DQ_Cours_Place, e(78), e(82), e(87), e(96)},
    {Q::DQ_Cours_Periode, e(78), e(82), e(90), e(96)},
    {Q::DQ_Cours_Frequence, e(78), e(82), e(91), e(96)},
    {Q::DQ_Cours_Duree, e(78), e(82), e(88), e(96)},
    {Q::DQ_Cours_Precision, e(78), e(82), e(89), e(96)},
    {Q::DQ_Cours_Caracteristique, e(78), e(82), e(84), e(96)},
    {Q::DQ_Cours_Matiere, e(78), e(82), e(92), e(96)},
    {Q::DQ_Cours_Classe, e(78), e(82), e(93), e(96)},
    {Q::DQ_Cours_Prof, e(78), e(82), e(94), e(96)},
    {Q::DQ_Cours_Salle, e(78), e(82), e(95), e(96)},
    {Q::DQ_Conseil, t(31), t(35), t(36), t(45)},
    {Q::DQ_Conseil_Session, t(31), t(32), t(33), t(34)},
    {Q::DQ_Conseil_Place, t(31), t(35), t(44), t(45)},
    {Q::DQ_Conseil_PrioriteCours, t(31), t(35), t(43), t(45)},
    {Q::DQ_Conseil_CaractereObligatoire, t(31), t(35), t(41), t(45)},
    {Q::DQ_Conseil_IndispoProfesseur, t(31), t(35), t(38), t(45)},
    {Q::DQ_Conseil_IndispoParticipant, t(31), t(35), t(40), t(45)},
    {Q::DQ_Rencontre, t(1), t(11), t(13), t(29)},
    {Q::DQ_Rencontre_Session, t(1), t(8), t(9), t(10)},
    {Q::DQ_Rencontre_IndispoProfesseur, t(3), t(11), t(15), t(29)},
    {Q::DQ_Rencontre_IndispoParent, t(4), t(11), t(16), t(29)},
    {Q::DQ_Rencontre_Place, t(1), t(11), t(19), t(29)},
    {Q::DQ_Rencontre_Duree, t(1), t(11), t(19), t(29)},
    {Q::DQ_Rencontre_Salle, t(1), t(11), t(14), t(29)},
    {Q::DQ_Rencontre_Caracteristique, t(2), t(11), t(14), t(29)},
    {Q::DQ_Rencontre_Desiderata, ou(t(5), t(6)), t(11), ou(t(17), t(18)), t(29)},
    {Q::DQ_Rencontre_DesiderataParent, t(6), t(11), t(18), t(29)},
    {Q::DQ_Rencontre_DesiderataProfesseur, t(5), t(11), t(17), t(29)},
    {Q::DQ_Professeur, e(6), e(29), e(34), e(46)},
    {Q::DQ_ProfesseurGEP, e(6), e(29), e(34), e(46)},
    {Q::DQ_Professeurs_InfoProfessionnel, e(19), e(29), e(39), e(46)},
    {Q::DQ_Professeurs_Identite, e(16), e(29), e(38), e(46)},
    {Q::DQ_Professeurs_Contrainte, e(13), e(30), e(36), e(46)},
    {Q::DQ_Professeurs_Indispo, e(10), e(32), e(37), e(46)},
    {Q::DQ_Professeurs_Caracteristique, e(7), e(29), e(35), e(46)},
    {Q::DQ_Professeurs_Statistique, e(23), e(29), e(34), e(46)},
    {Q::DQ_Professeurs_Cours, e(26), e(29), e(34), e(46)},
    {Q::DQ_Parametre, e(97), e(110), e(98), e(113)},
    {Q::DQ_Parametre_Site, e(97), e(112), e(106), e(115)},
    {Q::DQ_Parametre_Identite, e(97), e(110), e(99), e(113)},
    {Q::DQ_Parametre_Horaire, e(97), e(110), e(102), e(113)},
    {Q::DQ_Parametre_MiJournee, e(97), e(110), e(103), e(113)},
    {Q::DQ_Parametre_AnneeScolaire, e(97), e(110), e(100), e(113)},
    {Q::DQ_Parametre_Periode, e(97), e(111), e(101), e(114)},
    {Q::DQ_Parametre_DemiPension, e(97), e(110), e(104), e(113)},
    {Q::DQ_Parametre_Recreation, e(97), e(110), e(105), e(113)},
    {Q::DQ_Parametre_SauvegardeArchivage, e(97), e(110), e(107), e(113)},
    {Q::DQ_Parametre_CourrierArchivage, e(97), e(110), e(108), e(113)},
    {Q::DQ_Parametre_TraitementsAuto, e(97), e(110), e(109), e(113)},
    {Q::DQ_Pole, e(97), e(110), e(98), e(113)},
    {Q::DQ_Salle, e(68), e(72), e(73), e(77)},
    {Q::DQ_Salle_Indispo, e(70), e(72), e(75), e(77)},
    {Q::DQ_Salle_Contrainte, e(71), e(72), e(76), e(77)},
    {Q::DQ_Salle_Caracteristique, e(69), e(72), e(74), e(77)},
    {Q::DQ_GroupeSalle, e(139), e(140), e(141), e(142)},
    {Q::DQ_Eleve, e(59), e(62), e(63), e(67)},
    {Q::DQ_Eleve_Scolarite, e(60), e(62), e(64), e(67)},
    {Q::DQ_Eleve_ScolariteAnneeEnCours, e(61), e(62), e(65), e(67)},
    {Q::DQ_Eleve_Identite, e(61), e(62), e(65), e(67)},
    {Q::DQ_Eleve_Affectation, e(59), e(62), e(66), e(67)},
    {Q::DQ_Responsable, e(128), e(130), e(131), e(133)},
    {Q::DQ_Responsable_Identite, e(129), e(130), e(132), e(133)},
    {Q::DQ_Personnel, e(134), e(136), e(137), e(138)},
    {Q::DQ_Personnel_Identite, e(135), e(136), e(137), e(138)},
    {Q::DQ_Classe, e(47), e(53), e(54), e(58)},
    {Q::DQ_Classe_Indispo, e(49), e(53), e(57), e(58)},
    {Q::DQ_Classe_Contrainte, e(50), e(53), e(56), e(58)},
    {Q::DQ_Classe_Caracteristique, e(48), e(53), e(55), e(58)},
    {Q::DQ_Login, t(132), t(131), t(131), t(131)},
    {Q::DQ_MDP, t(135), t(131), t(131), t(131)},
    {Q::DQ_AffectionProfilProfesseur, t(138), t(131), t(131), t(131)},
    {Q::DQ_Absence, e(116), e(120), e(121), e(123)},
    {Q::DQ_Absence_Motif, e(117), e(120), e(121), e(123)},
    {Q::DQ_Absence_Classe, t(93), t(85), t(85), t(85)},
    {Q::DQ_Absence_Professeur, t(90), t(84), t(84), t(84)},
    {Q::DQ_Remplacement_Professeur, t(90), t(86), t(86), t(86)},
    {Q::DQ_Semaine_Salle_Cours, t(89), t(88), t(87), t(88)},
    {Q::DQ_Semaine_Classe_Cours, t(89), t(88), t(87), t(88)},
    {Q::DQ_Semaine_Professeur_Cours, t(96), t(88), t(87), t(88)},
    {Q::DQ_CourrierEnvoye, t(64), t(55), t(60), t(61)},
    {Q::DQ_CourrierType, t(63), t(52), t(53), t(54)},
    {Q::DQ_SMSEnvoye, t(159), t(150), t(155), t(156)},
    {Q::DQ_SMSType, t(158), t(147), t(148), t(149)},
};
static_assert(std::size(Sujets) == NombreDroitsQuoi);
constexpr bool SujetsParCode() {
  for (size_t i = 0; i < std::size(Sujets); ++i)
    if (static_cast<size_t>(Sujets[i].Quoi) != i) return false;
  return true;
}
static_assert(SujetsParCode(), "one row per subject, in code order");

// Subject: see own, see the team's, create own, modify own, delete own.
constexpr TLigneDroitsProfesseur Professeurs[] = {
    {Q::DQ_Rencontre, t(7), Sans, t(12), t(20), t(30)},
    {Q::DQ_Rencontre_Session, t(7), Sans, Sans, Sans, Sans},
    {Q::DQ_Rencontre_IndispoProfesseur, t(7), Sans, t(12), t(22), t(30)},
    {Q::DQ_Rencontre_IndispoParent, t(7), Sans, t(12), t(24), t(30)},
    {Q::DQ_Rencontre_Place, t(7), Sans, t(12), t(26), t(30)},
    {Q::DQ_Rencontre_Duree, t(7), Sans, t(12), t(27), t(30)},
    {Q::DQ_Rencontre_Salle, t(7), Sans, t(12), t(28), t(30)},
    {Q::DQ_Rencontre_Caracteristique, t(7), Sans, t(12), t(21), t(30)},
    {Q::DQ_Rencontre_Desiderata, t(7), Sans, t(12), ou(t(23), t(25)), t(30)},
    {Q::DQ_Rencontre_DesiderataParent, t(7), Sans, t(12), t(25), t(30)},
    {Q::DQ_Rencontre_DesiderataProfesseur, t(7), Sans, t(12), t(23), t(30)},
    {Q::DQ_Professeurs_InfoProfessionnel, e(20), e(21), Sans, e(45), Sans},
    {Q::DQ_Professeurs_Identite, e(17), e(18), Sans, e(44), Sans},
    {Q::DQ_Professeurs_Contrainte, e(14), e(15), e(31), e(42), Sans},
    {Q::DQ_Professeurs_Indispo, e(11), e(12), e(33), e(43), Sans},
    {Q::DQ_Professeurs_Caracteristique, e(8), e(9), Sans, e(41), Sans},
    {Q::DQ_Professeurs_Statistique, e(24), e(25), Sans, Sans, Sans},
    {Q::DQ_Professeurs_Cours, e(27), e(28), Sans, Sans, Sans},
    {Q::DQ_Login, t(133), Sans, Sans, t(134), Sans},
    {Q::DQ_MDP, t(136), Sans, Sans, t(137), Sans},
    {Q::DQ_AffectionProfilProfesseur, t(139), Sans, Sans, Sans, Sans},
    {Q::DQ_Absence_Motif, e(118), e(119), Sans, Sans, Sans},
    {Q::DQ_Absence_Professeur, t(91), t(92), Sans, Sans, Sans},
    {Q::DQ_Remplacement_Professeur, t(91), t(92), Sans, Sans, Sans},
    {Q::DQ_Semaine_Professeur_Cours, t(97), t(98), Sans, Sans, Sans},
};

// The row of the per-teacher table for each subject code; -1 when none.
constexpr std::array<int8_t, NombreDroitsQuoi> IndexProfesseurs = [] {
  std::array<int8_t, NombreDroitsQuoi> index{};
  index.fill(-1);
  for (size_t i = 0; i < std::size(Professeurs); ++i)
    index[static_cast<size_t>(Professeurs[i].Quoi)] = static_cast<int8_t>(i);
  return index;
}();

constexpr TConditionDroit PlaceRencontre{G::PlaceRencontre};
constexpr TConditionDroit T176HorsProfesseur{G::TousHorsProfesseur, 1, {{{ET, 176}}}};

// Functional capabilities, by code.
constexpr TConditionDroit Fonctionnels[] = {
    t(126),
    t(117),
    t(118),
    t(119),
    t(120),
    HC,
    t(121),
    t(122),
    t(123),
    t(123),  // 0..9
    t(124),
    t(125),
    HC,
    t(127),
    t(128),
    t(130),
    t(131),
    t(140),
    t(145),
    t(134),  // 10..19
    t(137),
    t(141),
    t(129),
    HC,
    t(73),
    t(76),
    t(69),
    t(74),
    t(77),
    t(70),  // 20..29
    t(71),
    t(72),
    t(79),
    t(68),
    e(87),
    PlaceRencontre,
    t(44),
    e(87),
    PlaceRencontre,
    t(44),  // 30..39
    t(142),
    t(143),
    t(144),
    t(144),
    e(4),
    t(87),
    t(84),
    t(86),
    t(85),
    t(88),  // 40..49
    et(e(98), t(87), t(94)),
    t(94),
    ou(t(151), t(152), t(154)),
    t(151),
    t(154),
    t(152),  // 50..55
    ou(t(56), t(57), t(59)),
    t(56),
    t(59),
    t(57),  // 56..59
    t(161),
    t(46),
    t(89),
    T176HorsProfesseur,
    t(163),
    t(162),
    t(164),
    t(100),
    t(166),
    t(47),  // 60..69
    t(48),
    e(51),
    e(52),
    e(22),
    t(80),
    t(165),
    t(102),
    t(103),
    t(104),
    t(116),  // 70..79
    t(114),
    t(115),
    t(105),
    t(106),
    t(107),
    t(108),
    t(109),
    t(110),
    t(111),
    t(112),  // 80..89
    t(99),
    t(95),
    t(160),
    t(81),
    t(167),
    t(146),
    Toujours,  // 90..96
};
static_assert(std::size(Fonctionnels) == NombreDroitsFonctionnelsCodes);

}  // namespace

std::span<const TLigneDroitsSujet> TableDroitsSujets() { return Sujets; }
std::span<const TLigneDroitsProfesseur> TableDroitsProfesseur() { return Professeurs; }
std::span<const TConditionDroit> TableDroitsFonctionnelsCodes() { return Fonctionnels; }

void TReglesDroitDeZYV::ViderDroits() {
  FDroits = TypeDroitsFonctionnelsZYV{};
  FSatutConnexion = NonAutorise;
  FLogin = TypeLoginCrypte{};
  FNumeroProfesseur = 0;
  FEquipePedagogique.clear();
  FSuperviseur = false;
}

void TReglesDroitDeZYV::Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsZYV& ADroits,
                                    const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                                    const std::vector<uint32_t>& AEquipePedagogique, bool ASuperviseur) {
  FSatutConnexion = AStatut;
  FLogin = ALogin;
  FDroits = ADroits;
  FNumeroProfesseur = ANumeroProfesseur;
  FSuperviseur = ASuperviseur;
  FEquipePedagogique.clear();
  if (ANumeroProfesseur != 0) {
    FEquipePedagogique = AEquipePedagogique;
    std::sort(FEquipePedagogique.begin(), FEquipePedagogique.end());
    FEquipePedagogique.erase(std::unique(FEquipePedagogique.begin(), FEquipePedagogique.end()),
                             FEquipePedagogique.end());
  }
}

bool TReglesDroitDeZYV::EstEnConsultation() const {
  return FSatutConnexion != AutoriseModif && FSatutConnexion != AutoriseModifRestreinte;
}

bool TReglesDroitDeZYV::Condition(const TConditionDroit& ACondition) const {
  const auto present = [&](size_t i) {
    return ContientDroit(FDroits, ACondition.Elements[i].Ensemble, ACondition.Elements[i].Numero);
  };
  switch (ACondition.Genre) {
    case G::Toujours: return true;
    case G::HorsConsultation: return !EstEnConsultation();
    case G::UnParmi:
      for (size_t i = 0; i < ACondition.Nombre; ++i)
        if (present(i)) return true;
      return false;
    case G::TousHorsProfesseur:
      if (FNumeroProfesseur != 0) return false;
      [[fallthrough]];
    case G::Tous:
      for (size_t i = 0; i < ACondition.Nombre; ++i)
        if (!present(i)) return false;
      return ACondition.Nombre > 0;
    case G::PlaceRencontre: return PeutModifierPourProfesseur(Q::DQ_Rencontre_Place, FNumeroProfesseur);
    case G::Aucune:
    case G::Jamais: return false;
  }
  return false;
}

bool TReglesDroitDeZYV::General(TypeAction AAction, TypeDroitQuoi AQuoi) const {
  const auto code = static_cast<size_t>(AQuoi);
  if (code >= NombreDroitsQuoi) return false;
  const TLigneDroitsSujet& ligne = Sujets[code];
  switch (AAction) {
    case TypeAction::Voir: return Condition(ligne.Voir);
    case TypeAction::Creer: return Condition(ligne.Creer);
    case TypeAction::Modifier: return Condition(ligne.Modifier);
    case TypeAction::Supprimer: return Condition(ligne.Supprimer);
  }
  return false;
}

bool TReglesDroitDeZYV::PourProfesseur(TypeAction AAction, TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
  const auto code = static_cast<size_t>(AQuoi);
  if (code >= NombreDroitsQuoi) return false;
  if (ANumeroProfesseur == 0 || FNumeroProfesseur == 0 || IndexProfesseurs[code] < 0) return General(AAction, AQuoi);
  const TLigneDroitsProfesseur& ligne = Professeurs[static_cast<size_t>(IndexProfesseurs[code])];
  const TConditionDroit* entree = nullptr;
  if (ANumeroProfesseur == FNumeroProfesseur) {
    switch (AAction) {
      case TypeAction::Voir: entree = &ligne.VoirPropre; break;
      case TypeAction::Creer: entree = &ligne.CreerPropre; break;
      case TypeAction::Modifier: entree = &ligne.ModifierPropre; break;
      case TypeAction::Supprimer: entree = &ligne.SupprimerPropre; break;
    }
  } else if (AAction == TypeAction::Voir &&
             std::binary_search(FEquipePedagogique.begin(), FEquipePedagogique.end(), ANumeroProfesseur)) {
    entree = &ligne.VoirEquipe;
  }
  // An entry replaces the general answer; without one the general answer stands.
  if (entree == nullptr || entree->Genre == G::Aucune) return General(AAction, AQuoi);
  return Condition(*entree);
}

bool TReglesDroitDeZYV::PeutVoir(TypeDroitQuoi AQuoi) const { return General(TypeAction::Voir, AQuoi); }
bool TReglesDroitDeZYV::PeutCreer(TypeDroitQuoi AQuoi) const { return General(TypeAction::Creer, AQuoi); }
bool TReglesDroitDeZYV::PeutModifier(TypeDroitQuoi AQuoi) const { return General(TypeAction::Modifier, AQuoi); }
bool TReglesDroitDeZYV::PeutSupprimer(TypeDroitQuoi AQuoi) const { return General(TypeAction::Supprimer, AQuoi); }
bool TReglesDroitDeZYV::PeutGerer(TypeDroitQuoi AQuoi) const {
  return PeutCreer(AQuoi) || PeutModifier(AQuoi) || PeutSupprimer(AQuoi);
}

bool TReglesDroitDeZYV::PeutVoirPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
  return PourProfesseur(TypeAction::Voir, AQuoi, ANumeroProfesseur);
}
bool TReglesDroitDeZYV::PeutCreerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
  return PourProfesseur(TypeAction::Creer, AQuoi, ANumeroProfesseur);
}
bool TReglesDroitDeZYV::PeutModifierPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
  return PourProfesseur(TypeAction::Modifier, AQuoi, ANumeroProfesseur);
}
bool TReglesDroitDeZYV::PeutSupprimerPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
  return PourProfesseur(TypeAction::Supprimer, AQuoi, ANumeroProfesseur);
}
bool TReglesDroitDeZYV::PeutGererPourProfesseur(TypeDroitQuoi AQuoi, uint32_t ANumeroProfesseur) const {
  return PeutCreerPourProfesseur(AQuoi, ANumeroProfesseur) || PeutModifierPourProfesseur(AQuoi, ANumeroProfesseur) ||
         PeutSupprimerPourProfesseur(AQuoi, ANumeroProfesseur);
}

bool TReglesDroitDeZYV::DroitFonctionnel(uint8_t ACode) const {
  return ACode < NombreDroitsFonctionnelsCodes && Condition(Fonctionnels[ACode]);
}

bool TReglesDroitDeZYV::AutoriseActionPourProfesseur(TypeDroitDe AAction, TypeDroitQuoi AQuoi,
                                                     uint32_t ANumeroProfesseur) const {
  switch (AAction) {
    case TypeDroitDe::DE_Voir: return PeutVoirPourProfesseur(AQuoi, ANumeroProfesseur);
    case TypeDroitDe::DE_Modifier: return PeutModifierPourProfesseur(AQuoi, ANumeroProfesseur);
    case TypeDroitDe::DE_Creer: return PeutCreerPourProfesseur(AQuoi, ANumeroProfesseur);
    case TypeDroitDe::DE_Supprimer: return PeutSupprimerPourProfesseur(AQuoi, ANumeroProfesseur);
    case TypeDroitDe::DE_Gerer: return PeutGererPourProfesseur(AQuoi, ANumeroProfesseur);
  }
  // An unknown action is refused.
  return false;
}

bool TReglesDroitDeZYV::AutoriseAction(TypeDroitDe AAction, TypeDroitQuoi AQuoi) const {
  bool general;
  switch (AAction) {
    case TypeDroitDe::DE_Voir: general = PeutVoir(AQuoi); break;
    case TypeDroitDe::DE_Modifier: general = PeutModifier(AQuoi); break;
    case TypeDroitDe::DE_Creer: general = PeutCreer(AQuoi); break;
    case TypeDroitDe::DE_Supprimer: general = PeutSupprimer(AQuoi); break;
    case TypeDroitDe::DE_Gerer: general = PeutGerer(AQuoi); break;
    default: return false;  // an unknown action is refused
  }
  return general || AutoriseActionPourProfesseur(AAction, AQuoi, FNumeroProfesseur) ||
         (!FEquipePedagogique.empty() && AutoriseActionPourProfesseur(AAction, AQuoi, FEquipePedagogique.front()));
}

bool TReglesDroitDeZYV::SemainesLimitees(uint32_t& ANbSemainesAvant, uint32_t& ANbSemainesApres) const {
  ANbSemainesAvant = NbSemainesAvant(FDroits);
  ANbSemainesApres = NbSemainesApres(FDroits);
  return !ContientDroit(FDroits, ET, 94);
}

std::vector<uint32_t> TReglesDroitDeZYV::FiltrerProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs,
                                                                    const TypeSujetsFiltre& ASujets) const {
  std::vector<uint32_t> visibles;
  for (uint32_t professeur : AProfesseurs)
    for (size_t code = 0; code < ASujets.size(); ++code)
      if (ASujets.test(code) && PeutVoirPourProfesseur(static_cast<TypeDroitQuoi>(code), professeur)) {
        visibles.push_back(professeur);
        break;
      }
  std::sort(visibles.begin(), visibles.end());
  visibles.erase(std::unique(visibles.begin(), visibles.end()), visibles.end());
  return visibles;
}

}  // namespace nv

namespace nv {
namespace {

// Every program that links this subsystem makes its rights objects with these rules.
[[maybe_unused]] const bool GFabriqueDroitDeZYVInstallee =
    (InstallerFabriqueDroitDeZYV([] { return IPtr<IDroitDeZYV>(Creer<TDroitDeZYV>()); }), true);

}  // namespace
}  // namespace nv
