#include "AdminServeur/Messagerie/JournalEnvoiCourrier.h"

#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "CommunProduits/Messagerie/SourceJournalEvenementEnvoiCourrier.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Vcl/Controls.h"

std::string TitreJournalEnvoiCourrier(const IPtr<IInformationApplication>& AInformationApplication)
{
  return Format(JournalEnvoiCourrier_RS_Titre_S.Texte(),
                {AInformationApplication ? AInformationApplication->GetNomProduit() : std::string()});
}

std::vector<std::string> CategoriesJournalEnvoiCourrier(bool ATousLesCategories)
{
  if (ATousLesCategories)
    return {};
  return {"HIST", "SECURITE"};
}

void AfficherJournalEnvoiCourrier(TComponent*, const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  AfficherJournalEnvoiCourrier(IPtr<ISourceJournalEvenements>(Creer<TSourceJournalEvenementEnvoiCourrier>()),
                               EtatTouches() == TShiftState{ssShift, ssCtrl}, AInformationApplication, ASessionsHttp, AAttente);
}

void AfficherJournalEnvoiCourrier(const IPtr<ISourceJournalEvenements>& ASource, bool ATousLesCategories,
                                  const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  (void)AfficherJournalDesEvenements(TitreJournalEnvoiCourrier(AInformationApplication), ASource,
                                     CategoriesJournalEnvoiCourrier(ATousLesCategories), TypeDescripteurArticle{}, AInformationApplication,
                                     ASessionsHttp, AAttente);
}
