#pragma once
// The saver that writes a property tree as XML elements under a node and reads it back; the
// option override files and the servers' dynamic options are stored in this form:
//
//   <Options>
//     <Integer nom="Largeur" val="12"/>
//     <Proprietes nom="Page"><Boolean nom="AvecPied" val="-1"/></Proprietes>
//     <String nom="Titre">Rapport</String>
//   </Options>
//
//   TSauvegardeurXML::EcrireXML(LProps, LNoeudOptions);
//   TSauvegardeurXML::LireXML(LPropsRelues, LNoeudOptions);

#include "CommunProduits/Parametres/Proprietes.h"
#include "Plateforme/Xml/Xml.h"

VN_DECLARER_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur);

VN_RESOURCESTRING(SauvegardeurXML_RS_TagInconnu_S, "Tag de type inconnu : %s");
VN_RESOURCESTRING(SauvegardeurXML_RS_FlottantIncorrect_S, "'%s' n'est pas une valeur en virgule flottante correcte");
VN_RESOURCESTRING(SauvegardeurXML_RS_BooleenIncorrect_S, "'%s' n'est pas une valeur booléenne correcte");

class TSauvegardeurXML : public TSauvegardeur
{
  VN_CLASSE(TSauvegardeurXML, TSauvegardeur)
public:
  // The saver keeps the node (weak): the document stays its owner's.
  explicit TSauvegardeurXML(xmlNode* ANode) : FNode(ANode) {}

  // Empties the tree and fills it from the child elements; 0 when all were read (an element that
  // cannot be read raises, the values read before it stay).
  int Lire(TProprietes& AProps) override;
  // Appends one element per child, in name order; the node's other children stay in place.
  void Ecrire(const TProprietes& AProps) override;
  void Rewind() override {}

  static void EcrireXML(const TProprietes& AProps, xmlNode* ANode);
  static int LireXML(TProprietes& AProps, xmlNode* ANode);

  // The texts of a double: 15 significant digits, "." whatever the locale, exponent form at the
  // extremes; the reading takes the plain and exponent forms (EConvertError otherwise).
  static std::string DoubleEnTexte(double AValeur);
  static double TexteEnDouble(const std::string& ATexte);

private:
  xmlNode* FNode;  // weak
};
