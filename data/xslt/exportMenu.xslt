<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of a file written for STS-Web (root EDT_STS): the establishment and the year, the
     associated import file when there is one, then one link per list of the file into the data page.
     Every text is copied by xsl:value-of, escaped. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie" select="''"/>
  <xsl:template match="/EDT_STS">
    <html>
      <head>
        <meta charset="UTF-8"/>
        <title>STSWEB : <xsl:value-of select="PARAMETRES/UAJ"/></title>
      </head>
      <body>
        <h1>Fichier pour STSWEB</h1>
        <p>Etablissement : <xsl:value-of select="PARAMETRES/UAJ"/></p>
        <p>Année scolaire : <xsl:value-of select="PARAMETRES/ANNEE_SCOLAIRE"/></p>
        <xsl:if test="$nomDocumentImportAssocie != ''">
          <p>Fichier d'import associé : <xsl:value-of select="$nomDocumentImportAssocie"/></p>
        </xsl:if>
        <ul>
          <xsl:for-each select="DONNEES/* | DONNEES/STRUCTURE/*">
            <xsl:if test="name() != 'STRUCTURE'">
              <li><a href="donnees.html#{name()}"><xsl:value-of select="name()"/></a> (<xsl:value-of select="count(*)"/>)</li>
            </xsl:if>
          </xsl:for-each>
        </ul>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
