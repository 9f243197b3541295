// Storage of the web publication tables: the codecs made from the declarations and the defaults of the
// older events.
#include "storage/shared/net_table_drv_internet.h"

namespace nv {

void TReglesNetInternetEvenement::PublieAncien(stockage::TContexteCodec&, const bool& APublie,
                                               TypeInternetEvenement& AArticle) {
  AArticle.Publie = APublie;
  AArticle.Genre = TypeGenreInternetEvenement::GIE_Autres;
  AArticle.IdentZYVSession = 0;
  AArticle.ListePublics = TypeListeInternetPublics{};
  AArticle.ListePublics.Inclure(TypeGenreInternetPublic::InternetPublic_Parent);
}

NV_STOCKAGE_DEFINITIONS(InternetAliment)
NV_STOCKAGE_DEFINITIONS(InternetEnumere)
NV_STOCKAGE_DEFINITIONS(InternetEvenement)
NV_STOCKAGE_DEFINITIONS(InternetListeReponse)
NV_STOCKAGE_DEFINITIONS(InternetRepas)
NV_STOCKAGE_DEFINITIONS(InternetRelationRepasAliment)

}  // namespace nv
