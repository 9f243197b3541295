// The net tables of transactional and single-file bases: the modification commands they journal, the
// notifications around a change, the replay of article commands, and the table header of a
// single-file base. (The reading of a datum that failed part-way: TErreurAbandonLectureArticle.)
#include <cstring>
#include <utility>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/octets.h"
#include "kernel/base_xi.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/internal/net_donnees_outils.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

using namespace internal;

// ---------------------------------------------------------------------------------------------------
// TErreurAbandonLectureArticle

bool TErreurAbandonLectureArticle::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IErreurAbandonLectureArticle>(this, iid, obj) || TErreur::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TNetXiTrans

void TNetXiTrans::NetModifier(TypeNetCommande ACommande, uint32_t ANumero) {
  auto* base = ConversionDynamique<TNetBaseTrans>(NetBase());
  if (!base || !base->NetModifierAutorise()) return;
  IControleBase* controle = base->GetControleBase();
  if (!controle || !controle->GetSauverModifications()) return;
  UniqueObjet<TCommandeModificationArticle> commande(
      nv::Creer<TCommandeModificationArticle>(this, ACommande, ANumero, nullptr));
  if (ACommande == TypeNetCommande::S) {
    Liberer(FCommandeSuppression);
    FCommandeSuppression = commande.release();
    return;
  }
  base->GestionCommande(commande.release(), false);
}

TNetXiTrans::~TNetXiTrans() { Liberer(FCommandeSuppression); }

void TNetXiTrans::TerminerNetSuppression(bool AReussie) {
  TCommandeModification* commande = std::exchange(FCommandeSuppression, nullptr);
  if (!commande) return;
  auto* base = ConversionDynamique<TNetBaseTrans>(NetBase());
  if (AReussie && base)
    base->GestionCommande(commande, false);
  else
    commande->Free();
}

void TNetXiTrans::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, const void* AContenu) {
  if (!FXi || !FBaseXi) return;
  static constexpr TypeOperation Operations[] = {cNotifAvantCreation, cNotifAvantModification, cNotifAvantSuppression};
  SauverArticleCourant();
  try {
    FBaseXi->Publisher().NotifierXiCS(FXi, Operations[static_cast<int>(ACommande)], const_cast<void*>(AContenu),
                                      ANumero);
  } catch (...) {
    RestaurerArticleCourant();
    throw;
  }
  RestaurerArticleCourant();
}

void TNetXiTrans::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  if (!FXi || !FBaseXi) return;
  static constexpr TypeOperation Operations[] = {cNotifApresCreation, cNotifApresModification, cNotifApresSuppression};
  SauverArticleCourant();
  try {
    FBaseXi->Publisher().NotifierXiCS(FXi, Operations[static_cast<int>(ACommande)], nullptr, ANumero);
  } catch (...) {
    RestaurerArticleCourant();
    throw;
  }
  RestaurerArticleCourant();
}

IPtr<IErreur> TNetXiTrans::TraiterCommandeModification(TObject* ACommande) {
  if (!FXi) return nullptr;
  TCommandeModificationArticle* commande = FConversionCommande(ACommande);
  if (!commande) return nullptr;
  const int32_t code = commande->Commande();
  if (code < 0 || code > 2) return NouvelleErreur(Texte(MsgNatureCommandeInvalide, {std::to_string(code)}));
  const TArticleNetXiSerialise* article = nullptr;
  try {
    // Decoded once here; its record and ident are read from it below.
    article = &commande->Article();
  } catch (const std::exception& e) {
    return NouvelleErreur(e.what());
  }
  return AppliquerCommandeArticle(commande->NatureCommande(), article->Ident(), article->NetArticle());
}

IPtr<IErreur> TNetXiTrans::AppliquerCommandeArticle(TypeNetCommande ANature, uint32_t AIdent,
                                                    TOctetsNetArticle ANetArticle) {
  IPtr<IErreur> erreur;
  if (!FXi) return nullptr;
  try {
    const bool enChargement = BaseDansEtat(ebEnChargement);
    uint32_t numero = 0;
    if (ANature != TypeNetCommande::C) {
      numero = FXi->IdentEnNumero(AIdent);
      if (numero == 0) return nullptr;
    }
    if (!enChargement) {
      try {
        AvantAppliquerNetArticle(ANature, numero);
      } catch (const std::exception&) {
      }
    }
    TRecordTmp record(FXi, ANature != TypeNetCommande::C);
    if (ANature == TypeNetCommande::C)
      FXi->InitialiserArticle_(record.Contenu());
    else
      FXi->GetContenuArticle_(numero, record.Contenu());
    if (ANature != TypeNetCommande::S) {
      if (static_cast<int32_t>(ANetArticle.size()) != TailleNetArticle())
        return NouvelleErreur(Texte(MsgTailleArticleInvalide, {NomDonnee(), std::to_string(ANetArticle.size())}));
      erreur = DeserialiserArticle_(ANetArticle, record.Contenu(), ANature);
    }
    if (!enChargement) {
      try {
        FaireAvantNetModificationArticle(ANature, numero, record.Contenu());
      } catch (const std::exception&) {
      }
    }
    const uint32_t identRecord = IdentArticle_(record.Contenu());
    switch (ANature) {
      case TypeNetCommande::C: {
        const uint32_t cree = FXi->CreerArticle_Untyped(record.Contenu());
        if (cree != 0) {
          if (identRecord > FXi->CompteurIdent()) FXi->SetCompteurIdent(identRecord);
          numero = cree;
          if (enChargement) {
            if (AvecApresChargement()) FaireApresChargementArticle(ANetArticle.data(), cree, record.Contenu());
          } else {
            FaireApresNetModificationArticle(TypeNetCommande::C, cree);
          }
        } else {
          AbandonnerArticle(record.Contenu());
          erreur = NouvelleErreur(TexteAvecCode(MsgImpossibleCreerArticle, NomDonnee(), -ResultatXiCourant()));
        }
        break;
      }
      case TypeNetCommande::M:
        if (identRecord > FXi->CompteurIdent()) FXi->SetCompteurIdent(identRecord);
        if (FXi->ModifierArticle_Untyped(numero, record.Contenu())) {
          if (enChargement) {
            if (AvecApresChargement()) FaireApresChargementArticle(ANetArticle.data(), numero, record.Contenu());
          } else {
            FaireApresNetModificationArticle(TypeNetCommande::M, numero);
          }
        } else {
          erreur = NouvelleErreur(TexteAvecCode(MsgImpossibleModifierArticle, NomDonnee(), -ResultatXiCourant()));
        }
        break;
      case TypeNetCommande::S:
        if (enChargement) AbandonnerArticle(record.Contenu());
        if (!FXi->DetruireArticle(numero))
          erreur = NouvelleErreur(TexteAvecCode(MsgImpossibleSupprimerArticle, NomDonnee(), -ResultatXiCourant()));
        else if (!enChargement)
          FaireApresNetModificationArticle(TypeNetCommande::S, 0);
        break;
    }
    if (!enChargement && !erreur) ApresAppliquerNetArticle(ANature, numero);
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(e.what());
  }
  return erreur;
}

const std::vector<TCommandeModification*>& TNetTransaction::CommandesAPropager() const { return FCommandesAPropager; }

// ---------------------------------------------------------------------------------------------------
// TNetXiMonoFichier

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  uint8_t entete[8];
  EcrirePetitBoutiste(entete, FXi ? FXi->CompteurIdent() : uint32_t{0});
  EcrirePetitBoutiste(entete + 4, static_cast<int32_t>(FNbArticles));
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  const int32_t ecrit = binaire ? Transfert([&] { return binaire->WriteBuffer(entete, 8); }) : -1;
  if (ecrit != 8) LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgErreurEcritureEntete, {NomDonnee()}));
}

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  uint8_t entete[8];
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  const int32_t lu = binaire ? Transfert([&] { return binaire->ReadBuffer(entete, 8); }) : -1;
  if (lu != 8) LeverAvecErreur<EExceptionLectureStream>(Texte(MsgErreurLectureEntete, {NomDonnee()}));
  if (FXi) FXi->SetCompteurIdent(LirePetitBoutiste<uint32_t>(entete));
  FNbArticles = LirePetitBoutiste<int32_t>(entete + 4);
}

}  // namespace nv

NV_SERIALISABLE(nv::TErreurAbandonLectureArticle)
