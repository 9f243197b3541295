// The stored side of the users base that the application layer sees: the net tables' base class
// (`TNetXiBaseUtilisateurs`, each article behind the kernel's marker, with the in-memory data written
// after the base when it travels as a stream) and the adaptation hooks of records read from files of
// older versions (`IInterventionsBaseUtilisateurs`). The four concrete net tables and the server's hooks
// are the users subsystem's.
//
// In-memory data of a net table: the Integer 0x01020304, then its number of articles (Cardinal); a
// table may add entries of its own behind (the profiles do). Reading refuses another marker
// ("décalage") or another count ("décalage entre nombre d'articles") before anything changes.
//
// Ownership: a net table belongs to its base (TNetBaseUtilisateurs). Threads: the main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "app/base_utilisateurs.h"
#include "core/type_version.h"
#include "kernel/net_donnees.h"

namespace nv {

struct TypeGroupeUtilisateurs;
struct TypeProfilServeur;

inline constexpr int32_t MarqueDonneesMemoire = 0x01020304;
inline constexpr const char* MsgDecalage = "décalage";
inline constexpr const char* MsgDecalageNombreArticles = "décalage entre nombre d'articles";

struct IInterventionsBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{3E6B1F52-8D47-4C0A-A2E9-5B71D04C9F86}");
  virtual void AdapterDroitsGroupe(const TypeVersion& AVersionLue, TypeGroupeUtilisateurs& AGroupe,
                                   std::vector<uint8_t>& ADroits) = 0;
  virtual void AdapterProfilServeur(const TypeVersion& AVersionLue, TypeProfilServeur& AProfil) = 0;
  virtual void AdapterBase(const TypeVersion& AVersionLue) = 0;
};

class TNetXiBaseUtilisateurs : public TNetXiMonoFichier {
  NV_CLASSE(TNetXiBaseUtilisateurs, TNetXiMonoFichier)
 public:
  TNetXiBaseUtilisateurs(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable);

  // Every stored article behind the kernel's marker.
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  virtual void SerialiserDonneesMemoire(IFormatter* AFormatter);
  virtual void DeserialiserDonneesMemoire(IFormatter* AFormatter);

  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }
  IInterventionsBaseUtilisateurs* Interventions() const { return FInterventionsBaseUtilisateurs.get(); }
  void SetInterventions(IInterventionsBaseUtilisateurs* AInterventions) {
    FInterventionsBaseUtilisateurs = AInterventions;
  }
  // The initial-articles manager the base gave the table (nil when none).
  IGestionnaireArticlesInitiaux* GestionnaireArticlesInitiaux() const { return FGestionnaireArticlesInitiaux.get(); }

 protected:
  // The marker and the count, checked (see the top of this file).
  void LireEnteteDonneesMemoire(IFormatter* AFormatter);

  TBaseXiUtilisateurs* FBaseXiUTI;  // not owned
  IPtr<IInterventionsBaseUtilisateurs> FInterventionsBaseUtilisateurs;
};

}  // namespace nv
