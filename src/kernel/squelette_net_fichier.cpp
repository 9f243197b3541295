// The skeleton of a database file and its constructor (see squelette_net_fichier.h).
#include "kernel/squelette_net_fichier.h"

#include "core/flux.h"
#include "core/garde_echec.h"

namespace nv {

namespace {

// Moves the formatter's stream ATaille bytes forward; a move past the end (or backwards) is refused.
void Sauter(IFormatter* AFormatter, int64_t ATaille) {
  TStream* flux = AFormatter->GetStream();
  if (!flux || ATaille < 0 || ATaille > flux->Size() - flux->Position()) throw EReadError(MsgErreurLectureFlux);
  flux->Seek(ATaille, soCurrent);
}

}  // namespace

TSqueletteNetFichier::TSqueletteNetFichier()
    : FElementsSquelette(Creer<TArrayOfObject>(100, IncrementTailleParDefaut)) {
  FElementsSquelette->SetLibererElements(true);
}

TSqueletteNetFichier::~TSqueletteNetFichier() { Liberer(FElementsSquelette); }

int32_t TSqueletteNetFichier::GetNombreElements() const { return FElementsSquelette->GetNombreElements(); }

int32_t TSqueletteNetFichier::GetNombreNetDonnees() const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetNombreElements(); ++i)
    if (GetElement(i)->Genre() == GES_NetDonnee) ++n;
  return n;
}

void TSqueletteNetFichier::AjouterElement(TElementSquelette* AElement) {
  auto liberation = EnCasDEchec([&] { AElement->Free(); });
  FElementsSquelette->AjouterElement(AElement);
}

TElementSquelette* TSqueletteNetFichier::GetElement(int32_t AIndice) const {
  return static_cast<TElementSquelette*>(FElementsSquelette->Elements(AIndice));
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                                                const TypeEnteteNetBase& AEnteteNetBase) {
  FSquelette->EnteteNetFichier() = AEnteteFichier;
  FSquelette->SetGestionEnteteNetBase(AGestionEnteteNetBase);
  FSquelette->EnteteNetBase() = AEnteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormatter, int64_t ADebut, int64_t ATailleEntete,
                                                 int64_t ATaille) {
  Sauter(AFormatter, ATaille);
  FSquelette->AjouterElement(
      Creer<TElementSquelette>(std::string(NomElementParametres), GES_ParametresBase, ADebut, ATailleEntete + ATaille));
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormatter, const std::string& ANomDonnee,
                                            int64_t APositionEntete, int64_t ATailleEntete, int64_t ATailleNetDonnee) {
  Sauter(AFormatter, ATailleNetDonnee);
  const int64_t taille = (APositionEntete - FPositionSignature) + ATailleEntete + ATailleNetDonnee;
  FSquelette->AjouterElement(Creer<TElementSquelette>(ANomDonnee, GES_NetDonnee, FPositionSignature, taille));
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormatter, int64_t APositionEntete, int64_t ATailleEntete,
                                           int64_t ATailleCommande) {
  Sauter(AFormatter, ATailleCommande);
  const int64_t taille = (APositionEntete - FPositionSignature) + ATailleEntete + ATailleCommande;
  if (!FElementCommandes) {
    auto* element =
        Creer<TElementSquelette>(std::string(NomElementCommandes), GES_Commandes, FPositionSignature, taille);
    FSquelette->AjouterElement(element);
    FElementCommandes = element;
  } else {
    FElementCommandes->SetTaille(FElementCommandes->Taille() + taille);
  }
}

}  // namespace nv
