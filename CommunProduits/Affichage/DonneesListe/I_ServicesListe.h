#pragma once
// The dialogs the skinned list opens without naming them: the column chooser, the display-table
// viewer and the statistics window. The application registers one IInstanciateursServicesListe
// in the extension registry at start-up; the list asks it for a factory each time. Without it,
// or without the factory, the list's command does nothing.
//
//   if (IPtr<IInstanciateursServicesListe> LServices = InstanciateursServicesListe()) {
//     IPtr<IFicheCPChoixColonne> LFiche = LServices->GetInstanciateurChoixColonne()->CreerFiche(ParentForm());
//     LFiche->Initialiser(LDescripteurs, 0, VnSkinListe_RS_PersonnalisationListe.Texte(), true, 0, 0, false);
//     if (LFiche->ShowModal() == 1) {
//       TListePairesColonnes LConfiguration;
//       (void)LFiche->GetResultat(LConfiguration);
//       ...
//     }
//   }

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/Type_DescriptifColonne.h"
#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Classes.h"

class TControl;
class TWinControl;
class TVnSkinData;
struct IInstanciateurStatistiquesListe;
struct IUtilitaireAffichageColonneDynamique;

// A column of a configuration: its name and whether it is shown. A configuration lists the
// columns in the wanted display order.
struct TypePaireColonne
{
  std::string Nom;
  bool Visible = false;
  friend bool operator==(const TypePaireColonne&, const TypePaireColonne&) = default;
};
VN_RECORD(TypePaireColonne, VN_CHAMP(Nom), VN_CHAMP(Visible));
using TListePairesColonnes = std::vector<TypePaireColonne>;

// The two sides of a transfer panel: the hidden columns and the shown ones in the chooser.
enum class TypeListeSelection : uint8_t { Origine, Destination };

// A control a caller adds to the column chooser, told of the columns chosen.
struct IDecorateurChoixColonne : IInterface
{
  VN_IID(IDecorateurChoixColonne, "{2F181942-87E0-49C7-A082-C0AD2BCD293B}");
  virtual TControl* GetControle() = 0;
  virtual bool AvecNotification() = 0;
  // The shown columns in display order and the number of cumul levels.
  virtual void Notifier(const std::vector<std::string>& AColonnes, int32_t ANombreCumuls) = 0;
};

// The column chooser "Personnalisation de la liste": hidden and shown columns, their order and
// the number of leading shown columns that are cumul levels.
struct IFicheCPChoixColonne : IInterface
{
  VN_IID(IFicheCPChoixColonne, "{A1836C0E-33B1-4821-B099-DF9007D10BE0}");
  // Fills and lays the dialog out.
  virtual void Initialiser(const std::vector<TypeDescriptifColonne>& ADescripteurs, int32_t ANombreMaxChoix, const std::string& ATitre,
                           bool AAvecCumulZero, int32_t ANombreCumuls, int32_t ANombreNiveauxMax, bool AAvecColonneCumul) = 0;
  // Shows the default-widths button; its click runs AEvent.
  virtual void SetOnLargeursParDefaut(const TNotifyEvent& AEvent) = 0;
  virtual void SetDecorateur(const IPtr<IDecorateurChoixColonne>& ADecorateur) = 0;
  virtual void LibererDecorateur() = 0;
  virtual void Reinitialiser() = 0;
  virtual void SetCumulsParMarquage(bool AValeur) = 0;
  virtual void SetAvecSurcolonnes(bool AValeur) = 0;
  // The super-columns by number.
  virtual void SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>& ASurcolonnes, bool AAvecSurcolonnes) = 0;
  // The configuration chosen, in column order; the number of shown columns.
  [[nodiscard]] virtual int32_t GetResultat(TListePairesColonnes& AResultat) = 0;
  virtual std::vector<std::string> GetColonnesAffichees() = 0;
  // In column order, with their rank, visibility and cumul flag.
  virtual std::vector<TypeDescriptifColonne> GetDescripteurs() = 0;
  virtual int32_t GetNombreCumuls() = 0;
  virtual int32_t GetNombreNiveauxMax() = 0;
  virtual bool GetToutesFixes() = 0;
  // The column shown at a data row of one side.
  virtual std::string GetNomColonneLigne(TypeListeSelection AZone, int32_t ARow) = 0;
  virtual std::vector<std::string> GetColonnesCumulees() = 0;
  virtual THashMap<std::string, TypeDescriptifColonne> GetDescripteursParNom() = 0;
  // 1: validated.
  virtual int32_t ShowModal() = 0;
  virtual bool GetCumulsParMarquage() = 0;
};

struct IInstanciateurFicheChoixColonne : IInterface
{
  VN_IID(IInstanciateurFicheChoixColonne, "{6C0A695D-0B32-403A-A076-8CF3CD1B3325}");
  // A new chooser owned by AOwner (the list's form).
  virtual IPtr<IFicheCPChoixColonne> CreerFiche(TWinControl* AOwner) = 0;
  // The same with families of columns whose number the user chooses.
  virtual IPtr<IFicheCPChoixColonne> CreerFicheDynamique(TWinControl* AOwner,
                                                         const std::vector<IPtr<IUtilitaireAffichageColonneDynamique>>& AUtilitaires) = 0;
};

// The developer viewer of the display table behind a list.
struct IFicheVisuTableAff : IInterface
{
  VN_IID(IFicheVisuTableAff, "{2C34A7B7-C4D0-46DA-A77D-27BF03C83B97}");
  // Shows the article the list selected.
  virtual void SelectionnerNumero(uint32_t ANumero) = 0;
};

// The list's answer to its viewer.
struct IHandlerEventFicheVisuTableAff : IInterface
{
  VN_IID(IHandlerEventFicheVisuTableAff, "{2FB7E3F2-49C1-4AA2-A2AD-09C612CEC0A0}");
  // The list shows and selects the article; false when it does not show it.
  virtual bool TrouverArticle(uint32_t ANumero) = 0;
};

struct IInstanciateurVisuTableAff : IInterface
{
  VN_IID(IInstanciateurVisuTableAff, "{6EB3D3CA-C20D-4B3C-8645-B8EF4B8F651A}");
  // Opens the viewer of AInterfaceur's table in AListe's form; nil (with a message) when the
  // table cannot be shown.
  virtual IPtr<IFicheVisuTableAff> CreerVisualisateur(TControl* AListe, const TRect& APosition, const IPtr<IInterfaceurListe>& AInterfaceur,
                                                      const IPtr<IHandlerEventFicheVisuTableAff>& AHandler, TVnSkinData* ASkinData,
                                                      bool AOption) = 0;
};

struct IInstanciateursServicesListe : IInterface
{
  VN_IID(IInstanciateursServicesListe, "{4AEA7777-7199-450C-A0FB-F4C5695CE3E3}");
  // Each answers the factory stored in its place, else a new one.
  virtual IPtr<IInstanciateurFicheChoixColonne> GetInstanciateurChoixColonne() = 0;
  virtual IPtr<IInstanciateurVisuTableAff> GetInstanciateurVisuTableAff() = 0;
  virtual IPtr<IInstanciateurStatistiquesListe> GetInstanciateurStatistiques() = 0;
};

// The list services registered by the application, nil when none is.
IPtr<IInstanciateursServicesListe> InstanciateursServicesListe();
