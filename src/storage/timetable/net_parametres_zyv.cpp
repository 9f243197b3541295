// The product's "PARAMBASE" datum, the base class of the product blocks, and the stored forms of the
// site, statistics, GEP, configuration and calculator blocks (the others are in
// net_parametres_zyv_blocs.cpp).
#include "storage/timetable/net_parametres_zyv.h"

#include <cstring>

#include "core/conversion_dynamique.h"
#include "model/params/flux_parametres.h"
#include "model/params/initialisation_blocs.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

using parametres_internes::TEcrivainParametres;
using parametres_internes::TLecteurParametres;

// ---------------------------------------------------------------------------------------------------
// The datum and the base class

TNetDonneeParametresBaseZYV::TNetDonneeParametresBaseZYV(TNetBase* ANetBase)
    : TNetDonneeParametresBaseDravon(ANetBase) {
  SetVersionCreation(16, 0, 0, 0);
}

// Fills the grid defaults into a local value, then applies them to the product base. For a base of
// another class it returns false and changes nothing.
bool InitialiserParametresNouvelleBaseZYV(TBaseXi* ABaseXi) {
  auto* base = ConversionDynamique<TBaseXiZYV>(ABaseXi);
  if (!base) return false;
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  InitialiserParametresNouvelleBase(*base, valeurs);
  return true;
}

// The product base is looked up once, at construction, and is nil without a network base or when
// the in-memory base has another class.
TNetParametresBaseZYV::TNetParametresBaseZYV(TNetBaseTrans* ANetBase, const std::string& ANom,
                                             TParametresBase* AParametresBase)
    : TNetParametresBaseDravon(ANetBase, ANom, AParametresBase),
      FBaseXiZYV(ANetBase ? ConversionDynamique<TBaseXiZYV>(ANetBase->BaseXi()) : nullptr) {}

TypeVersion TNetParametresBaseZYV::VersionLue() const {
  // The base's version decides the layout to read. A block without a base counts as 16.0.3, so
  // TNetParametresSite::Lire then takes its newer layout.
  if (NetBase()) return NetBase()->GetVersion();
  TypeVersion courante;
  ViderVersion(courante);
  courante.NoVersion = 16;
  courante.NoSousVersion = 0;
  courante.NoRelease = 3;
  return courante;
}

// ---------------------------------------------------------------------------------------------------
// "SIT"

void TNetParametresSite::Ecrire(IFormatter* AFormatter) {
  // The inherited part goes first, and the newer branch of Lire takes it first too. The fields
  // after it come back in this same order, so one added or moved here must change there as well.
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresSite& s = *FBloc;
  TEcrivainParametres e(AFormatter);
  e.Cardinal(static_cast<uint32_t>(s.GenreActivation()));
  // Pauses are numbered from 1, each written as its flag followed by its position; Lire spells the
  // three pairs out.
  for (uint32_t pause = 1; pause <= 3; ++pause) {
    e.Booleen(s.Pause(pause).Activation);
    e.Cardinal(s.Pause(pause).Position);
  }
  e.Cardinal(s.MaxChangementsProfs());
  e.Cardinal(s.MaxChangementsEleves());
}

void TNetParametresSite::Lire(IFormatter* AFormatter) {
  TParametresSite& s = *FBloc;
  TLecteurParametres l(AFormatter);
  if (VersionInferieureA(VersionLue(), 15, 0, 99, 5, 4)) {
    // The 40-byte record of the older bases, with no name.
    uint8_t r[40] = {};
    // The record is taken straight from the stream without the inherited Lire, since it has no
    // name before it to consume.
    l.Brut(r, sizeof r);
    const auto cardinal = [&](size_t AOffset) {
      uint32_t v = 0;
      // Copying the bytes avoids reading a misaligned integer through a cast pointer; the value is
      // taken in the machine's own byte order. The highest offset used, 36, reads bytes 36 to 39,
      // the end of the record.
      std::memcpy(&v, r + AOffset, 4);
      return v;
    };
    s.SetGenreActivation(static_cast<TypeGenreActivation>(r[0]));
    // Each pause takes 8 bytes from offset 4, the flag in the first byte and the position 4 bytes
    // further on: pause 2 has its flag at 4 + 8 = 12 and its position at 16.
    s.SetPause1Activation(r[4] != 0);
    s.SetPause1Position(cardinal(8));
    s.SetPause2Activation(r[12] != 0);
    s.SetPause2Position(cardinal(16));
    s.SetPause3Activation(r[20] != 0);
    s.SetPause3Position(cardinal(24));
    // Bytes 28 to 31 are consumed with the record but not used; the two maxima lie after them.
    s.SetMaxChangementsProfs(cardinal(32));
    s.SetMaxChangementsEleves(cardinal(36));
    // The old record is complete here; going on would consume bytes that belong to whatever
    // follows it.
    return;
  }
  TNetParametresBaseDravon::Lire(AFormatter);
  // Only the low byte of the stored cardinal is kept, so 0x0102 would give 2.
  s.SetGenreActivation(static_cast<TypeGenreActivation>(l.Cardinal() & 0xFFu));
  s.SetPause1Activation(l.Booleen());
  s.SetPause1Position(l.Cardinal());
  s.SetPause2Activation(l.Booleen());
  s.SetPause2Position(l.Cardinal());
  s.SetPause3Activation(l.Booleen());
  s.SetPause3Position(l.Cardinal());
  s.SetMaxChangementsProfs(l.Cardinal());
  s.SetMaxChangementsEleves(l.Cardinal());
}

// ---------------------------------------------------------------------------------------------------
// "STAT"

void TNetParametresStatistiques::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  TEcrivainParametres e(AFormatter);
  e.Booleen(FBloc->CompterTrousAutourDPProf());
  e.Booleen(FBloc->CompterTrousAutourDPClasse());
}

void TNetParametresStatistiques::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  // No version is tested: the same two booleans follow the inherited part whatever the version.
  LireAvant1600(AFormatter);
}

// Reads just the two booleans, teacher then class, so the caller must already have consumed
// anything that stands before them.
void TNetParametresStatistiques::LireAvant1600(IFormatter* AFormatter) {
  TLecteurParametres l(AFormatter);
  FBloc->SetCompterTrousAutourDPProf(l.Booleen());
  FBloc->SetCompterTrousAutourDPClasse(l.Booleen());
}

// ---------------------------------------------------------------------------------------------------
// "PGEP"

void TNetParametresGEP::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresGEP& g = *FBloc;
  TEcrivainParametres e(AFormatter);
  e.Booleen(g.ConformiteMEFSDepuisGEP());
  e.Cardinal(g.NumeroServiceGEPAGenerer());
  e.Booleen(g.BaseCreeeAPartirDePROECO());
  // Written as a full cardinal but masked to one byte by Lire, so enumeration values must stay
  // within 0 to 255 to survive; 256 would come back as 0.
  e.Cardinal(static_cast<uint32_t>(g.VersionImportGEP()));
}

void TNetParametresGEP::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresGEP& g = *FBloc;
  TLecteurParametres l(AFormatter);
  g.SetConformiteMEFSDepuisGEP(l.Booleen());
  g.SetNumeroServiceGEPAGenerer(l.Cardinal());
  g.SetBaseCreeeAPartirDePROECO(l.Booleen());
  g.SetVersionImportGEP(static_cast<TypeVersionImportGEP>(l.Cardinal() & 0xFFu));
}

// ---------------------------------------------------------------------------------------------------
// "PCF"

void TNetParametresConfiguration::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresConfiguration& c = *FBloc;
  TEcrivainParametres e(AFormatter);
  e.Booleen(c.GestionParEleves());
  e.Cardinal(static_cast<uint32_t>(c.GenreAffichageRessourceEleve()));
  // Signed, unlike the cardinals around it, so a negative rank keeps its sign; Lire uses Entier as
  // well.
  e.Entier(c.RangRessourceEleve());
  e.Booleen(c.AfficherSequences());
  e.Booleen(c.DisciplineProfesseurAffichee());
  e.Chaine(c.CommentaireBase());
  e.Booleen(c.DeclencherAlerteImpression());
  e.Entier(c.LimiteAlerteImpression());
}

void TNetParametresConfiguration::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresConfiguration& c = *FBloc;
  TLecteurParametres l(AFormatter);
  // One read per statement keeps the calls in the order of Ecrire, which is what matches each
  // value to its setter.
  c.SetGestionParEleves(l.Booleen());
  c.SetGenreAffichageRessourceEleve(static_cast<TypeGenreAffichageRessourceEleve>(l.Cardinal() & 0xFFu));
  c.SetRangRessourceEleve(l.Entier());
  c.SetAfficherSequences(l.Booleen());
  c.SetDisciplineProfesseurAffichee(l.Booleen());
  c.SetCommentaireBase(l.Chaine());
  c.SetDeclencherAlerteImpression(l.Booleen());
  c.SetLimiteAlerteImpression(l.Entier());
}

// ---------------------------------------------------------------------------------------------------
// "CALC"

void TNetParametresCalculateur::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresCalculateur& c = *FBloc;
  TEcrivainParametres e(AFormatter);
  // No count is written before the weights, nor before the other lists of this block, so their
  // sizes are part of the stored form: changing one shifts each field after it.
  for (int32_t poids : c.OptionsCalcul().Elements) e.Entier(poids);
  // Three integers per criterion, in the order start, end, step.
  for (const TypeBornesMultiCalcul& bornes : c.OptionsMultiCalcul()) {
    e.Entier(bornes.Debut);
    e.Entier(bornes.Fin);
    e.Entier(bornes.Pas);
  }
  e.Booleen(c.RegrouperAutourDemiPension());
  // Sets are packed into one integer by their own helper, and Lire must use the inverse helper of
  // the same class.
  e.Cardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(c.OptionsCalculQuinzaines()));
  const TypeInfosPoids& poids = c.InfosPoids();
  // This list fixes the stored order of the four limits; Lire assigns them by name in the same
  // order.
  for (uint32_t limite : {poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi})
    e.Cardinal(limite);
  e.Cardinal(TMethodesJoursSemaine::EnsembleEnCardinal(c.JourneesAIgnorer()));
  e.Booleen(c.RepartitionServicesDP());
  e.Cardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(c.RegroupementRencontres()));
  e.Cardinal(c.MaxContraintesParRessource());
  for (const TypeAssouplissement& a : c.Assouplissements().Elements) {
    // Four single bytes per entry. A negative threshold is stored as its unsigned byte, so -1
    // becomes 255, and Lire turns it back through int8_t.
    const uint8_t octets[4] = {static_cast<uint8_t>(a.Actif ? 1 : 0), a.NbViolations, static_cast<uint8_t>(a.Seuil1),
                               static_cast<uint8_t>(a.Seuil2)};
    e.Brut(octets, 4);
  }
  // This set goes through a 64-bit integer, not a cardinal like the others, so Lire must take it
  // with Int64 to stay in step.
  e.Int64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(c.IndispANePasAppliquer()));
  e.Booleen(c.ViolationsActives());
  e.Booleen(c.EtalerCoursSurSemaine());
  e.Booleen(c.AutoriserDepassementSeuils());
  for (const TypeListePrioOptim& liste : c.PrioritesOptimisation().Elements) {
    // One byte per choice, three per list, in order of priority; a choice must fit in a byte.
    const uint8_t octets[3] = {static_cast<uint8_t>(liste[0]), static_cast<uint8_t>(liste[1]),
                               static_cast<uint8_t>(liste[2])};
    e.Brut(octets, 3);
  }
}

void TNetParametresCalculateur::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresCalculateur& c = *FBloc;
  TLecteurParametres l(AFormatter);
  TypeOptions options{};
  // The weights are gathered in a local value and handed over in one call, once the whole list has
  // been read.
  for (int32_t& poids : options.Elements) poids = l.Entier();
  c.SetOptionsCalcul(options);
  // Criteria count from 1 here, while Ecrire simply walks the list; both must cover the same
  // number of entries.
  for (int32_t critere = 1; critere <= static_cast<int32_t>(NombreCriteresMultiCalcul); ++critere) {
    // Named locals fix the order of the three reads, because C++ does not specify in which order
    // the arguments of a call are evaluated.
    const int32_t debut = l.Entier();
    const int32_t fin = l.Entier();
    const int32_t pas = l.Entier();
    c.SetOptionMultiCalcul(critere, debut, fin, pas);
  }
  c.SetRegrouperAutourDemiPension(l.Booleen());
  c.SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(l.Cardinal()));
  TypeInfosPoids poids;
  poids.LimiteMax = l.Cardinal();
  poids.LimiteMatin = l.Cardinal();
  poids.LimiteJournee = l.Cardinal();
  poids.LimiteApMidi = l.Cardinal();
  c.SetInfosPoids(poids);
  c.SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(l.Cardinal()));
  c.SetRepartitionServicesDP(l.Booleen());
  c.SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(l.Cardinal()));
  c.SetMaxContraintesParRessource(l.Cardinal());
  // The kind is not stored: the position gives it, so the first four bytes belong to kind 0, the
  // next four to kind 1, and so on.
  for (uint32_t genre = 0; genre < NombreGenresAssouplissement; ++genre) {
    uint8_t octets[4] = {};
    l.Brut(octets, 4);
    TypeAssouplissement a;
    // Ecrire stores 0 or 1, but a byte other than 0 counts as active.
    a.Actif = octets[0] != 0;
    a.NbViolations = octets[1];
    a.Seuil1 = static_cast<int8_t>(octets[2]);
    a.Seuil2 = static_cast<int8_t>(octets[3]);
    c.SetAssouplissement(static_cast<TypeGenreAssouplissement>(genre), a);
  }
  c.SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(l.Int64()));
  c.SetViolationsActives(l.Booleen());
  c.SetEtalerCoursSurSemaine_Optim(l.Booleen());
  c.SetAutoriserDepassementSeuils(l.Booleen());
  // The two lists are told apart by position alone, the first for value 0 of the optimisation type
  // and the second for value 1.
  for (uint32_t genre = 0; genre < 2; ++genre) {
    uint8_t octets[3] = {};
    l.Brut(octets, 3);
    TypeListePrioOptim liste{};
    for (size_t i = 0; i < 3; ++i) liste[i] = static_cast<TypeChoixOptim>(octets[i]);
    c.SetPrioritesOptimisation(static_cast<TypeTypeOptim>(genre), liste);
  }
}

}  // namespace nv
