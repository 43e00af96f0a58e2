Español
