/*
 * Exports the base in service as a set of small JSON files for a hosting number, and offers that
 * export to consoles as a remote service. A call enters through the service class, which checks
 * that the caller is connected, then passes to the free function that does the work. That function
 * validates its input, computes all target names and counts, writes each file under a temporary
 * name, and only then renames them into place. The journal entry and the caller's details come
 * after the last rename.
 */
#include "Simulateurs/ServeurDemo/HebergementServeurDemo.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/FichiersBaseServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

TypeStatutRetourGeneration GenererFichiersHebergementDemo(TServeurDemo& AServeur, const std::string& AChemin, const std::string& ANumero,
                                                          bool AEcraser, TArrayDetailFichierGenereH& ADetails)
{
  // Emptied first, so a refusal or an exception never leaves details from an earlier call with the
  // caller.
  ADetails = {};
  const std::string LTitre = HebergementServeurDemo_RS_Titre.Texte();
  // A number made only of blanks is refused like an empty one; the trimmed form is what reaches
  // the files and the journal.
  const std::string LNumero(Trim(ANumero));
  if (LNumero.empty())
    throw EExceptionGestionFichierADistance(HebergementServeurDemo_RS_NumeroVide.Texte(), LTitre);
  // Raises when no base is in service, before the folder is looked at.
  const TBaseFichierDemo LBase = BaseEnService(AServeur);
  // From here on use LDossier, not AChemin: it is resolved under the data folder, and a path
  // outside it has been refused.
  const std::filesystem::path LDossier = CheminDossierConsole(AServeur, AChemin);
  std::error_code LErreur;
  if (!std::filesystem::is_directory(LDossier, LErreur))
    throw EExceptionGestionFichierADistance(Format(HebergementServeurDemo_RS_DossierAbsent_S, {LDossier.string()}), LTitre);
  const std::string LRacine = std::filesystem::path(CheminBaseEnService(AServeur)).stem().string();
  // Same order as ExtensionsHebergementDemo, since both are read with the same index: 300 pupils
  // and 25 teachers give 325 for the first file.
  const int32_t LNombres[] = {LBase.Quantites[DQ_Eleves] + LBase.Quantites[DQ_Professeurs], 0, LBase.Quantites[DQ_DocumentsJoints], 0, 0};
  TArrayDetailFichierGenereH LDetails;
  bool LExistants = false;
  for (size_t i = 0; i < LDetails.size(); ++i) {
    LDetails[i].NomFichier = (LDossier / (LRacine + ExtensionsHebergementDemo[i])).string();
    LDetails[i].NombreElements = LNombres[i];
    LExistants = LExistants || std::filesystem::exists(LDetails[i].NomFichier, LErreur);
  }
  // One existing target is enough to stop. Nothing has been written and ADetails is still empty,
  // so the caller can ask again with AEcraser set.
  if (LExistants && !AEcraser)
    return SRG_FichiersExistants;

  // Every file is prepared beside its target first; the renames come last, all or none prepared.
  std::vector<std::string> LPrepares;
  // Captures the list by reference, so it removes whatever has been prepared at the moment it is
  // called.
  auto Defaire = [&] {
    for (const std::string& P : LPrepares)
      std::filesystem::remove(P, LErreur);
  };
  for (size_t i = 0; i < LDetails.size(); ++i) {
    const std::string LPrepare = LDetails[i].NomFichier + ".prepare";
    // The + 2 is pointer arithmetic: it skips the extension's first two characters, so every
    // extension needs at least two.
    const std::string LTexte = nlohmann::json{{"hebergement", LNumero},
                                              {"etablissement", LBase.NomEtablissement},
                                              {"rne", LBase.RneEtablissement},
                                              {"genre", ExtensionsHebergementDemo[i] + 2},
                                              {"elements", LDetails[i].NombreElements}}
                                 .dump(1, '\t') +
      "\n";
    if (int LCode = EssayerEcrireFichierAtomique(LPrepare, LTexte, 0600)) {
      Defaire();
      throw EExceptionGestionFichierADistance(
        Format(BaseFichierDemo_RS_EcritureImpossible_SS, {LDetails[i].NomFichier, RaisonErreurFichier(LCode)}), LTitre);
    }
    // Added only after a successful write, which keeps LPrepares[i] paired with LDetails[i] for
    // the renames.
    LPrepares.push_back(LPrepare);
  }
  for (size_t i = 0; i < LDetails.size(); ++i) {
    std::filesystem::rename(LPrepares[i], LDetails[i].NomFichier, LErreur);
    if (LErreur) {
      // Only a folder changed behind the server's back fails here; what is left prepared goes.
      for (size_t j = i; j < LPrepares.size(); ++j)
        std::filesystem::remove(LPrepares[j], LErreur);
      throw EExceptionGestionFichierADistance(
        Format(BaseFichierDemo_RS_EcritureImpossible_SS, {LDetails[i].NomFichier, RaisonErreurFichier(LErreur.value())}), LTitre);
    }
  }
  AServeur.JournaliserSiPossible(CategorieJournalBase, StatutJournalInformation,
                                 Format(HebergementServeurDemo_RS_Journal_SS, {LNumero, LDossier.string()}));
  ADetails = LDetails;
  return SRG_OK;
}

namespace
{
class TServiceHebergementDemo : public TServiceInvocable, public IServiceASGestionHebergement
{
  VN_CLASSE(TServiceHebergementDemo, TServiceInvocable, IServiceASGestionHebergement)
public:
  TServiceHebergementDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASGestionHebergement>(), 128, false, nullptr));
  }
  TypeStatutRetourGeneration GenererFichiers(const std::string& AChemin, const std::string& ANumeroHebergement,
                                             bool AEcraseFichiersExistants, TArrayDetailFichierGenereH& ADetails) override
  {
    // Checked on each call, before any path or file is examined.
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
    return GenererFichiersHebergementDemo(FServeur, AChemin, ANumeroHebergement, AEcraseFichiersExistants, ADetails);
  }

private:
  // Held by reference without ownership: the server must outlive this service.
  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirHebergement(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceHebergementDemo>(&AServeur, AInterlocuteur);
}
