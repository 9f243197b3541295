// The order table, its dispatch and the protocol trace.
#include "net/transport/table_ordres.h"

#include <algorithm>
#include <exception>

#include "core/adresses.h"
#include "core/horloge.h"
#include "core/objet_interfacable.h"
#include "net/transport/internal/index_fonction.h"

namespace nv {

namespace {

using internal::Comparer;
using internal::TIndexParFonction;

// Only the code is compared, so two records registered under one code tie.
int ComparerCodes(const TypeOrdreReseau& A, const TypeOrdreReseau& B, int32_t) {
  return Comparer(A.OrdreID, B.OrdreID);
}

int ComparerSequences(const TypeTraceProtocole& A, const TypeTraceProtocole& B, int32_t) {
  return Comparer(A.Sequence, B.Sequence);
}

// The process's protocol trace; created by CreerTraceProtocole, freed by LibererTraceProtocole.
TXiTraceProtocole* GTraceProtocole = nullptr;

}  // namespace

TypeAdresseSocket AdresseSocket(const std::string& AIp, uint16_t APort) {
  TypeAdresseSocket a;
  // The field is stored in network order: port 80 (0x0050) is held as the bytes 00 50.
  a.Port = TIPAddress::HostToNetworkOrder(APort);
  // A text that does not parse gives null, and the address keeps its default 0; the port stays
  // set.
  if (UniqueObjet<TIPAddress> ip = TIPAddress::Parse(AIp)) a.Adresse = ip->Address();
  return a;
}

// The port is left out of the text.
std::string TexteAdresseSocket(const TypeAdresseSocket& AAdresse) { return TIPAddress::EnChaine(AAdresse.Adresse); }

// --- The order table ---

TXiOrdreReseau::TXiOrdreReseau() { new TIndexParFonction<TypeOrdreReseau>(*this, 1, false, &ComparerCodes); }

void TXiOrdreReseau::AjouterOrdreReseau(uint32_t AOrdreID, const std::string& ANom, uint32_t ATailleMin,
                                        uint32_t ATailleMax, const TypeTraitementOrdre& ATraitement) {
  TypeOrdreReseau ordre;
  ordre.OrdreID = AOrdreID;
  ordre.Nom = ANom;
  // Both bounds are capped alike: a maximum of 0xFFFFFFFF is stored as 0xC800000.
  ordre.TailleMin = std::min(ATailleMin, TailleMaxOrdre);
  ordre.TailleMax = std::min(ATailleMax, TailleMaxOrdre);
  ordre.TraitementOrdre = ATraitement;
  CreerArticle(ordre);
}

bool TXiOrdreReseau::ChercherOrdreReseau(uint32_t AOrdreID) {
  // The key goes in through the current article, so the caller's position is lost; a caller that
  // needs it saves it first, as TracerOrdreProtocole does.
  ArticleCourant().OrdreID = AOrdreID;
  ChercherCourant(IndexParCode());
  return ResultatXiCourant() == 1;
}

bool TXiOrdreReseau::TraiterOrdreReseauRecu(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfosEchange,
                                            uint32_t AOrdreID, const void* AParametre, uint32_t ATaille) {
  if (!ChercherOrdreReseau(AOrdreID)) return AOrdreID == 0;
  // A copy: the handler may change the table.
  const TypeTraitementOrdre traitement = ArticleCourant().TraitementOrdre;
  // Traced before the handler is tested or run, so an order with no handler, or whose handler
  // raises, still leaves its line.
  TracerOrdreProtocole(*this, AAdresse, AInfosEchange.IdentConnexion, AOrdreID, false);
  if (!traitement.EstAssignee()) return false;
  try {
    return traitement(AAdresse, AInfosEchange, AOrdreID, AParametre, ATaille);
  } catch (const std::exception&) {
    return false;
  }
}

// --- The protocol trace ---

TXiTraceProtocole::TXiTraceProtocole() {
  new TIndexParFonction<TypeTraceProtocole>(*this, 1, false, &ComparerSequences);
}

void TXiTraceProtocole::TracerOrdreProtocole(TXiOrdreReseau& AOrdres, const TypeAdresseSocket& AAdresse,
                                             int32_t AIdentClient, uint32_t AOrdreID, bool AEnEmission) {
  AOrdres.SauverCourant();
  const bool connu = AOrdres.ChercherOrdreReseau(AOrdreID);
  // The name is copied before the position is restored, since restoring makes another article
  // current.
  const TypeChaineCourte50 nom = connu ? AOrdres.ArticleCourant().Nom : TypeChaineCourte50();
  AOrdres.RestaurerCourant();
  // Room is made before the insertion: at 2000 lines the oldest goes, 1999 remain, and the new one
  // brings the count back to 2000.
  while (NombreArticles() >= NombreMaxLignesTraceProtocole) {
    const uint32_t plusAncienne = IndexParOrdre()->NumeroDuRang(1);
    // Without this exit, a line that cannot be found or destroyed would keep the loop running for
    // ever.
    if (plusAncienne == 0 || !DetruireArticle(plusAncienne)) break;
  }
  // An unknown code uses up no sequence number.
  if (!connu) return;
  TypeTraceProtocole ligne;
  ligne.LaDate = FHorloge();
  ligne.OrdreID = AOrdreID;
  ligne.OrdreStr = nom;
  ligne.Adresse = AAdresse;
  ligne.IdentClient = AIdentClient;
  ligne.EnEmission = AEnEmission;
  // Numbers start at 1 and are not reused when old lines go, so rank 1 of the index stays the
  // oldest line.
  ligne.Sequence = FProchaineSequence++;
  CreerArticle(ligne);
  // Called once the line is stored, so a listener that calls Lignes finds it there.
  if (SurNouvelleLigne) SurNouvelleLigne();
}

std::vector<TypeTraceProtocole> TXiTraceProtocole::Lignes() {
  std::vector<TypeTraceProtocole> lignes;
  for (uint32_t numero : IndexParOrdre()->NumerosArticles()) lignes.push_back(Get(numero));
  return lignes;
}

TXiTraceProtocole* TraceProtocole() { return GTraceProtocole; }

void CreerTraceProtocole() {
  // A second call keeps the existing trace and its lines.
  if (GTraceProtocole) return;
  GTraceProtocole = Creer<TXiTraceProtocole>();
  TClasseFinalisable::AjouterClasse<TTraceProtocole>();
}

void LibererTraceProtocole() {
  TXiTraceProtocole* trace = GTraceProtocole;
  // Cleared before the object is freed, so nothing reaches a half-destroyed trace through the
  // global, and a second call, such as the finalisation sweep's, does nothing.
  GTraceProtocole = nullptr;
  if (trace) trace->Free();
}

void TracerOrdreProtocole(TXiOrdreReseau& AOrdres, const TypeAdresseSocket& AAdresse, int32_t AIdentClient,
                          uint32_t AOrdreID, bool AEnEmission) {
  // With no trace, the order is not even looked up and the table's position is untouched.
  if (GTraceProtocole) GTraceProtocole->TracerOrdreProtocole(AOrdres, AAdresse, AIdentClient, AOrdreID, AEnEmission);
}

}  // namespace nv
