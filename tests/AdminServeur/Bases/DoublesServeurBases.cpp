/*
 * Builds a fixed server scene for the restoration dialogue and takes it down again. The
 * constructor stops the clock first, then fills the public fields of the doubles; Initialiser
 * hands those same doubles to the dialogue as interfaces, so a field changed by a test later shows
 * in the next call. The destructor gives the clock back.
 */
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"

namespace
{
TDateTime Date(int32_t A, int32_t M, int32_t J, int32_t H, int32_t Mi)
{
  TDateTime LJour = 0;
  (void)TryEncodeDate(A, M, J, LJour);
  // The time is added as a fraction of a day: 17:05 is 1025 minutes out of 1440, about 0.712.
  return LJour + EncodeTime(H, Mi, 0, 0);
}

std::string Carte(int32_t AEleves, int32_t AProfs, int32_t ACours, int32_t ANotes)
{
  return "<CARTEIDENTITE><NOMBASEORIGINAL>Lycee</NOMBASEORIGINAL><NBELEVES>" + std::to_string(AEleves) + "</NBELEVES><NBPROFS>" +
    std::to_string(AProfs) + "</NBPROFS><NBCOURS>" + std::to_string(ACours) + "</NBCOURS><NBNOTES>" + std::to_string(ANotes) +
    "</NBNOTES><NBMATIERES>24</NBMATIERES><NBCLASSES>31</NBCLASSES></CARTEIDENTITE>";
}
}  // namespace

TServeurBasesEssai::TServeurBasesEssai()
{
  InstallerHorlogeDateHeure([] { return Date(2024, 9, 3, 8, 0); });
  Fichiers->FBaseEnService = "C:\\Bases\\Lycee.bvn";
  Fichiers->FCarteBase = Carte(812, 64, 1450, 5230);
  Archivage->FSauvegarde.RepertoireSauvegarde = "D:\\Sauv";
  Archivage->FArchivage.RepertoireArchivage = "E:\\Arch";
  // The newest backup differs slightly from the base in service: 810 pupils against 812, 5100
  // notes against 5230. The archive has an empty card but is not Absente, so GetInfosBase answers
  // true with no text.
  Recherche->FFichiers = {
    {"D:\\Sauv\\Lycee1.sauv", 2, Date(2024, 9, 2, 17, 5), Carte(810, 64, 1448, 5100)},
    {"D:\\Sauv\\Lycee2.sauv", 2, Date(2024, 9, 1, 17, 5), Carte(806, 63, 1440, 4980)},
    {"E:\\Arch\\Lycee_2024.archs", 3, Date(2024, 8, 31, 20, 0), ""},
  };
}

TServeurBasesEssai::~TServeurBasesEssai() { InstallerHorlogeDateHeure(nullptr); }

void TServeurBasesEssai::Initialiser(TFicheRestaurationBase* ADialogue, TypeOptionsRestauration AOptions,
                                     TypeModeAffichageListeRestauration AMode, TypeGenreAffichageRestaurationBase AGenre)
{
  // UtilFichier is not passed here; a test that needs the chooser hands it over itself.
  ADialogue->Initialiser(AOptions, IPtr<IGestionExploitationArchive>(Exploitation), IPtr<IServiceInfosFichiersServeur>(Fichiers),
                         IPtr<IServiceRechercheSauvegardeArchivage>(Recherche), IPtr<IAdminGestionArchivageSauvegarde>(Archivage),
                         IPtr<IIndicateurHebergementServeur>(Hebergement), AMode, AGenre, nullptr);
}
