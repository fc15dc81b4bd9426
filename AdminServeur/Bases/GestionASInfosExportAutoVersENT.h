#pragma once
// The access object to one managed server's automated export settings for one kind of export:
// created when the user asks for those settings, handed to the export dialogs, dropped when they
// close. It reads the database's export facts once, at creation; every other read goes to the
// server, through a proxy obtained anew at each call.
//
//   IPtr<IExportKltVersENT_Hlv> LExports(Creer<TInfosExportKltVersENTAS>(LServeur, EG_ExportENT, false));
//   TypeDeclencheurTacheAuto LDeclencheur = LExports->LireDeclencheur(LExports->GetNumeroEtablissementPrincipal(), "KOSMOS");

#include "AdminServeur/Bases/I_ExportKltVersENT.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

class TGestionServeurAdministre;

class TInfosExportKltVersENTAS : public TObjetInterfacable, public IExportKltVersENT_Hlv
{
  VN_CLASSE(TInfosExportKltVersENTAS, TObjetInterfacable, IExportKltVersENT_Hlv, IExportKltVersENT)
public:
  // AEstVersionHebergee: whether the server's installation is a hosted version, as its caller
  // knows it. A failure of the first read (the missing service included) raises.
  TInfosExportKltVersENTAS(TGestionServeurAdministre* AServeur, TypeExportGenre AGenre, bool AEstVersionHebergee);

  TypeDeclencheurTacheAuto LireDeclencheur(uint32_t AEtablissement, const std::string& ASujet) override;
  bool ModifierDeclencheur(uint32_t AEtablissement, const std::string& ASujet, const TypeDeclencheurTacheAuto& AInfo) override;
  TypeExportationNewPourENT LireExportEtablissement(uint32_t AEtablissement, const std::string& APartenaire) override;
  bool ModifierExportEtablissement(uint32_t AEtablissement, const TypeExportationNewPourENT& AExport) override;
  uint32_t GetNumeroEtablissementPrincipal() override { return FInfosBase.NumeroEtablissementPrincipal; }
  std::vector<uint32_t> GetNumerosEtablissements() override;
  std::string GetNomEtablissement(uint32_t AEtablissement) override;
  bool EstExportHebergeActif() override;
  TypeModeProduitExport GetModeProduit() override { return FModeProduit; }
  // The triggers at every closing and every save are the stand-alone product's.
  bool DeclenchementSurEvenementsPossible() override { return false; }
  bool EstRNEPrincipalRenseigne() override { return !FInfosBase.RNEEtablissementPrincipal.empty(); }
  bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) override;
  TypeErreurExportENT LireInformationSocle(const std::string& ASocle, TypeInformationsSocleENT& AInfos, std::string& AMessage) override;
  IPtr<IGUIChoixRepertoire> GetChoixRepertoire() override;
  bool EstUneBaseClient() override;
  // No platform takes the weekly timetable.
  bool ProposerKltALaSemaine(const std::string&) override { return false; }
  // The message of the exception that the last failed write raised.
  std::string MotifDernierRefus() override { return FMotifRefus; }

  std::string GetSujetClientServeur() override { return CSujetClientServeur; }
  TypeDeclencheurTacheAuto LireDeclencheurClientServeur(uint32_t AEtablissement) override;
  bool ModifierDeclencheurClientServeur(uint32_t AEtablissement, const TypeDeclencheurTacheAuto& AInfo) override;
  TypeExportationNewPourENT LireExportClientServeur(uint32_t AEtablissement) override;
  bool ModifierExportClientServeur(uint32_t AEtablissement, const TypeExportationNewPourENT& AExport) override;
  bool ModifierCheminOuHebergement(uint32_t AEtablissement, TypeExportGenre AGenre, const std::string& AValeur) override;
  std::string LireCheminOuHebergement(uint32_t AEtablissement, TypeExportGenre AGenre) override;
  std::string RechercherSocleENTActif(TypeExportTache ATache) override;
  std::vector<std::string> GetPartenaires() override { return FPartenaires; }
  std::vector<std::string> RechercherAutresPartenaires(TypeExportTache ATache, bool AActifSeul) override;
  bool GetTousEtabsEnsembles(TypeExportGenre AGenre) override;
  std::vector<std::string> GetSoclesENTProposes() override;

private:
  IPtr<IServiceASParametresTacheAuto> Service();
  // The establishment's record under APartenaire, its export replaced, written back; the read
  // propagates, the write answers False on a failure.
  bool EcrireExport(uint32_t AEtablissement, const std::string& APartenaire, const TypeExportationNewPourENT& AExport);

  TGestionServeurAdministre* FServeur;  // weak: the server outlives the dialogs
  TypeExportGenre FGenre;
  TypeInfosBasePourExportAuto FInfosBase;
  TypeModeProduitExport FModeProduit = mpeBrevane;
  std::vector<std::string> FPartenaires;
  std::string FMotifRefus;
};
