// The wait window of the XML imports over the real processing form (offscreen): two identical user lines
// of an import appear once in the form's log and twice in the import's tracer; the maker the windowed
// server installs is the one the imports find; the caption an exchange gives is the form's title.
#include "ui/server/ecran_patience_import.h"

#include <gtest/gtest.h>

#include "core/extensions.h"
#include "exchange/national/support/base_essai_xml.h"
#include "ui/controls/dialogs/fiche_patience.h"
#include "ui/controls/skinned/nv_skin_memo.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(EcranPatienceImport, DeuxLignesIdentiquesUneFoisDansLaFicheDeuxFoisDansLeTraceur) {
  AssurerApplicationQt();
  InstallerEcranPatienceImport();
  UniqueObjet<TBaseXMLEssai> base(Creer<TBaseXMLEssai>());
  TTraceEssai trace(*base);
  base->FAvecTrace = true;
  // varies: the registered maker may make any window; the one installed above makes this one.
  auto* ecran = dynamic_cast<TEcranPatienceImportFiche*>(base->GetEcranPatience());
  ASSERT_NE(ecran, nullptr);
  base->AddTrace(ST_WARNING, "ligne répétée", true);
  base->AddTrace(ST_WARNING, "ligne répétée", true);
  base->AddTrace(ST_OK, "autre ligne", true);
  const std::string journal = ecran->Fiche()->Memo1()->toPlainText().toStdString();
  size_t occurrences = 0;
  for (size_t p = journal.find("WARNING : ligne répétée"); p != std::string::npos;
       p = journal.find("WARNING : ligne répétée", p + 1))
    ++occurrences;
  EXPECT_EQ(occurrences, 1u) << journal;
  EXPECT_NE(journal.find("autre ligne"), std::string::npos);
  EXPECT_EQ(trace.Lignes,
            (std::vector<std::string>{"WARNING : ligne répétée", "WARNING : ligne répétée", "autre ligne"}));
  ecran->SetTitre(TitreDlgPatience("SCONET"));
  EXPECT_EQ(ecran->Fiche()->Caption(), "Échange de données SCONET") << "the caption of the form's title";
  ecran->SetNombreOperations(4);
  ecran->SetNumeroOperation(2);
  EXPECT_EQ(ecran->NumeroOperation(), 2);
  base.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueEcranPatienceImport::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
