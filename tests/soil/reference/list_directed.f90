! Writes reals with list-directed output, one record per value and one record of three values,
! as the reference for the depth lines that the printed p-y curves put in the plot output file.
program list_directed
  implicit none
  double precision :: v(22)
  integer :: i
  v = (/ 12.5d0, 0.0d0, -3.25d0, 1.0d-5, 123456789.0d0, 0.1d0, 1.0d16, 0.2d0, &
         1.0d17, 99999999999999999.0d0, 0.099999999999999992d0, 2.54d0, 36.0d0, &
         -0.5d0, 1.0d-300, 1.0d300, 7.0d0/3.0d0, 120.0d0, 0.3048d0, -1.0d-7, &
         5.0d-2, 1234.5678d0 /)
  do i = 1, size(v)
    write(*,*) v(i)
  end do
  write(*,*) v(1), v(3), v(4)
end program
