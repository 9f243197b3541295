// The journal mode of nv_essai_base_previsionnel: a change committed into a server base's journal, and a
// copy of the file whose last article block is one byte too long, for the file checker's end-to-end run.
#include "base_previsionnel_journal.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/date_heure.h"
#include "core/support/octets.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/net_base.h"
#include "kernel/net_fichier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::test {

// A half-board control committed into the journal of the base's file; the copy holds the file up to its
// journal's end, then a modification of the control whose article block is one byte too long.
void Journaliser(TNetBase& ANetBase, TBaseXiZYV& ABase, const std::string& AFichier, const std::string& ACopie) {
  TypeControleDemiPension controle;
  ABase.FControleDemiPension->InitialiserArticle(controle);
  controle.Date = EncoderDate(2024, 3, 15);
  TNetXi* table = ANetBase.NetXiParNomDonnee("CONSTROLEDEMIPENSION");
  if (!table || table->NetCreerArticle(&controle) == 0) throw std::runtime_error("contrôle non créé");
  int64_t fin = -1;
  for (int32_t i = 0; i < ANetBase.GetNbNetFichiers(); ++i)
    if (ANetBase.NetFichierDeRang(i)->GetNomFichier() == AFichier) fin = ANetBase.NetFichierDeRang(i)->FinJournal();
  if (fin < 0) throw std::runtime_error("fichier de la base introuvable : " + AFichier);
  std::ifstream lu(AFichier, std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  if (static_cast<int64_t>(octets.size()) < fin) throw std::runtime_error("journal plus long que le fichier");
  octets.resize(static_cast<size_t>(fin));
  const TCommandeInspectee* creation = nullptr;
  const TResultatInspection sain = InspecterFichierBase(octets, AFichier);
  for (const TCommandeInspectee& c : sain.Commandes)
    if (c.NomDonnee == "CONSTROLEDEMIPENSION") creation = &c;
  if (!creation || creation->TailleEnregistrement < 0) throw std::runtime_error("création du contrôle non journalisée");
  const int32_t taille = creation->TailleEnregistrement;
  const std::string bloc = test::Entier(static_cast<int32_t>(creation->Ident)) + test::Entier(taille) +
                           std::string(static_cast<size_t>(taille) + 1, '\0');
  const std::string modification =
      test::Compte("CMD") +
      test::Compte(test::Compte("MA") + test::Compte("CONSTROLEDEMIPENSION") + test::Entier(1) + test::Compte(bloc));
  std::ofstream copie(ACopie, std::ios::binary | std::ios::trunc);
  copie << octets << modification;
  if (!copie.flush()) throw std::runtime_error("copie non écrite : " + ACopie);
  std::cout << "fin=" << fin << "\n";
}

}  // namespace nv::test
